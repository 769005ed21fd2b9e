// Tells which product edition runs and whether an entity belongs to the model's design part.
#pragma once

#include <unicode/unistr.h>

#include "framework/DromlaExport.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IEntityInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Every answer is worked out afresh from host services; missing services or objects answer
// false. Handles taken on the way are released before the answer. Only `isDesignPart` throws:
// `ZEL::ZELSystemException_24` for an entity, definition or part that refuses an interface the
// question needs.
class DROMLA_API ProductHelper {
public:
    // The one object, a static of the library.
    static ProductHelper* instance();

    // Only return the object: the class has no data.
    ProductHelper& operator=(const ProductHelper& other);
    ProductHelper& operator=(ProductHelper&& other) noexcept;

    // The host's product information reports exactly "Kelda Modeler".
    bool isKeldaProduct();
    // The host's product information reports exactly "Velmora".
    bool isPWTProduct();
    // The current project was recorded with exactly this product name.
    bool isProductName(icu::UnicodeString name);
    // The entity's part is the current model's design part: both have the same 128-bit id. False
    // when either id cannot be read (no object, or a failed answer) or is zero.
    bool isDesignPart(ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface> entity);

private:
    ProductHelper();
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
