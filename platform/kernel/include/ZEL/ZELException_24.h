// The framework's exception base: creator registry, error policy, text and raise protocol.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "ZEL/ZELKernelExport.h"
#include "ZEL/ZELResult_24_8.h"
#include "ZEL/ZELTypeCode_24_8.h"

namespace ZEL {

// Framework exceptions are raised through `throwit`, which first consults the kernel's error
// policy. Types are registered with a creator under their dotted name so the kernel can make
// them by name. The base part holds a heap flag: set only for objects made by a creator, whose
// `throwit` then consumes (deletes) them.
class ZEL_KERNEL_API ZELException_24 : public std::exception {
public:
    using Creator = ZELException_24* (*)();

    ~ZELException_24() override;
    // The text, as a C string valid while the exception lives.
    const char* what() const noexcept override;
    virtual ZELTypeCode_24_8 getTypeCode() const = 0;
    // Raises the exception (a type may return instead when the error policy suppresses it).
    virtual void throwit(const std::string& context) = 0;
    // Writes the type name and text to standard error.
    virtual void log() const;
    // A new heap copy that the caller owns.
    virtual ZELException_24* clone() const = 0;
    // Copies the base data (text) of other into this object.
    virtual void copyData(const ZELException_24& other);

    // Registers `creator` under typeName; the same pair may be registered several times and
    // each registration is matched by one `unregisterCreator`.
    static void registerCreator(std::string typeName, Creator creator);
    // Removes one registration of exactly this pair; an unknown pair is ignored.
    static void unregisterCreator(std::string typeName, Creator creator);
    // A new heap object made by the newest creator registered under typeName, or null.
    static ZELException_24* createByName(const std::string& typeName);

    // Asks the kernel's error policy about raising this exception in `context`. A non-zero code
    // asks the caller to suppress the raise, where the type allows that.
    ZELResult_24_8 applyErrorPolicy(const std::string& context) const;
    // Marks the exception as raised.
    void setThrow() noexcept { m_thrown = true; }
    bool isThrown() const noexcept { return m_thrown; }
    std::string getText() const { return m_text; }
    void setText(std::string text) { m_text = std::move(text); }
    bool isHeapObject() const noexcept { return m_heap; }

protected:
    explicit ZELException_24(bool heap) noexcept;
    // A copy is never a heap object of its own: only creators make those.
    ZELException_24(const ZELException_24& other);
    ZELException_24& operator=(const ZELException_24& other);

private:
    std::string m_text;
    bool m_heap;
    bool m_thrown = false;
};

}  // namespace ZEL
