#include "examples/ExampleRoads.h"

namespace example {

void showLoggingAndTasks() {}

}  // namespace example
