// The terminal device as a loadable module.
#include "terminal_device.h"

ZOREL_MODULE({2000, 15, 42, 90});

extern "C" ZOREL_API ZO_Device_Data* create_device(int columns, int rows)
{
    return new Terminal_Device({columns, rows});
}
