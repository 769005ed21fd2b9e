// The host's reference to an entity: a container handle and three words of the host's.
#pragma once

#include <cstdint>

#include "ZEL/ZELMarshaller_24_8.h"
#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELSequence.h"
#include "framework/zel/ZELTypeCodeCache.h"

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {

// Copies copy the container handle (one more reference) and the three words.
struct EntityReference {
    ZEL::ZELIService container;
    std::uint32_t w1 = 0;
    std::uint32_t w2 = 0;
    std::uint32_t w3 = 0;
};

using EntityReferenceSequence = ZEL::ZELSequence<EntityReference>;

// The record type code of EntityReference.
inline ZEL::ZELTypeCode_24_8 entityReferenceTypeCode() {
    static ZEL::ZELTypeCodeCache cache(0xcde6bd48aead3286ULL, 0x9e63981ff9afda25ULL);
    return cache.get();
}

// Writes the reference as a record: its type code, the container's pointer, then w1, w2, w3.
inline void writeEntityReference(ZEL::ZELMarshaller_24_8& stream,
                                 const EntityReference& reference) {
    stream.writeTypeCode(entityReferenceTypeCode());
    stream.writeInterface(reference.container.ptr);
    stream.writeUInt32(reference.w1);
    stream.writeUInt32(reference.w2);
    stream.writeUInt32(reference.w3);
}

// Reads a reference written by `writeEntityReference`; the container gets a reference of its own.
inline EntityReference readEntityReference(ZEL::ZELMarshaller_24_8& stream,
                                           unsigned char*& cursor) {
    EntityReference reference;
    reference.container.ptr = stream.readInterface(cursor);
    if (reference.container.ptr != nullptr) reference.container.ptr->addRef();
    reference.w1 = stream.readUInt32(cursor);
    reference.w2 = stream.readUInt32(cursor);
    reference.w3 = stream.readUInt32(cursor);
    return reference;
}

}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL
