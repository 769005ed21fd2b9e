#include "Utilities/model/GUIDCompare.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

GUIDCompare& GUIDCompare::operator=(const GUIDCompare&) noexcept = default;
GUIDCompare& GUIDCompare::operator=(GUIDCompare&&) noexcept = default;

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
