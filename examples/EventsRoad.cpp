#include "examples/ExampleRoads.h"

namespace example {

void showEvents() {}

}  // namespace example
