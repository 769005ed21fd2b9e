// A small plug-in-like program: it runs inside a stand-in host and walks the library's roads.

#include <iostream>

#include "examples/ExampleRoads.h"

int main() {
    example::showFramework();
    example::showServices();
    example::showLoggingAndTasks();
    example::showEvents();
    example::showModelCommands();
    example::showModelObjects();
    std::cout << "example finished\n";
    return 0;
}
