#pragma once

#include <zorel/zorel.h>

// A device that keeps no pixels. It reads every byte of every row, of any format, and aborts when one leaves `limit`.
class Checking_Device : public ZO_Device_Data {
public:
    Checking_Device();

    int establish_configuration() override { return 0; }
    void begin_picture(ZO_Document_Info*) override {}
    void end_picture() override {}
    void update(ZO_Int_Rectangle const&) override {}
    void update_palette() override {}

    // The hard clip of the rendition that the host passed, which the one that comes with a row need not have.
    ZO_Int_Rectangle limit{};
};
