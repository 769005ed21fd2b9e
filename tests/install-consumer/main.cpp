// Links the installed library and catches one of its exported framework exception types.
#include <iostream>

#include "framework/zel/TypeRegistryException.h"

int main() {
    ZEL::Services::TypeRegistry::TypeRegistryException error;
    error.result.code = 7;
    try {
        error.throwit("consumer");
    } catch (const ZEL::ZELUserException_24& raised) {
        std::cout << "installed package works: caught " << raised.getTypeCode().getName() << '\n';
        return 0;
    }
    return 1;
}
