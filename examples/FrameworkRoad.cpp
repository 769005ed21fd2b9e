#include "examples/ExampleRoads.h"

namespace example {

void showFramework() {}

}  // namespace example
