// The library's static objects. Standing in one file, they are built at load in the order written here and destroyed
// at unload in the reverse order.

#include <zorel/core/global.h>

Zorel_Global ZOREL;
