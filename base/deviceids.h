// Facts shared by every supported model: the vendor interface and the IDs of the boot-loader mode.
#pragma once

namespace vuq {

// The interface that carries the program's reports; the others are the boot keyboard and the media keys.
constexpr int kVendorInterfaceNumber = 2;
// A device in boot-loader mode has this one interface.
constexpr int kBootLoaderInterfaceNumber = 0;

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
