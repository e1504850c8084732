#pragma once

// Marks what the library exports; everything else in it is hidden.
#define ZOREL_API __attribute__((visibility("default")))
