#include "Utilities/model/GUIDCompare.h"

// Every operation of the class is inline in its header.
