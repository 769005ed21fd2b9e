// Carries the name of an entity to be created.
#pragma once

#include <string>

#include "framework/DromlaExport.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Holds the name given at construction; nothing reads it. Nothing throws except memory
// allocation.
class DROMLA_API CreateEntityHelper {
public:
    // Keeps a copy of `name`.
    explicit CreateEntityHelper(const std::string& name);
    // Copies the name.
    CreateEntityHelper(const CreateEntityHelper& other);
    // Takes the name; the source is left empty.
    CreateEntityHelper(CreateEntityHelper&& other) noexcept;
    // Copies the name.
    CreateEntityHelper& operator=(const CreateEntityHelper& other);
    // Takes the name; the source is left empty.
    CreateEntityHelper& operator=(CreateEntityHelper&& other) noexcept;
    // Destroys the name.
    ~CreateEntityHelper();

private:
    [[maybe_unused]] std::string m_name;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
