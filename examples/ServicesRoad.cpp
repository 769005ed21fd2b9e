#include "examples/ExampleRoads.h"

namespace example {

void showServices() {}

}  // namespace example
