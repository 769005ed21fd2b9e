/*
 * Defines construction, copying and moving for a holder of a single string, with both move
 * operations leaving the source empty.
 */
#include "Utilities/model/CreateEntityHelper.h"

#include <utility>

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

CreateEntityHelper::CreateEntityHelper(const std::string& name) : m_name(name) {}
CreateEntityHelper::CreateEntityHelper(const CreateEntityHelper& other) = default;
CreateEntityHelper::CreateEntityHelper(CreateEntityHelper&& other) noexcept
    : m_name(std::move(other.m_name)) {
    // A moved-from std::string has an unspecified value, so it is cleared explicitly.
    other.m_name.clear();
}
CreateEntityHelper& CreateEntityHelper::operator=(const CreateEntityHelper& other) = default;
CreateEntityHelper& CreateEntityHelper::operator=(CreateEntityHelper&& other) noexcept {
    // Without this test a self-move would reach the clear and lose the name.
    if (this != &other) {
        m_name = std::move(other.m_name);
        other.m_name.clear();
    }
    return *this;
}
CreateEntityHelper::~CreateEntityHelper() = default;

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
