// Vendor and product IDs of the supported devices in boot-loader mode (firmware update).
#pragma once

namespace vuq {

struct BootLoaderId
{
    const char *vid; // four hexadecimal digits, as a device path shows them
    const char *pid;
};

inline constexpr BootLoaderId kBootLoaderIds[] = {
    { "0416", "3f00" },
    { "0416", "3f02" },
    { "0C45", "6565" },
    { "0C45", "4560" },
};

} // namespace vuq
