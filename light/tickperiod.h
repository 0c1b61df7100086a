// The limits of a lighting tick period, shared by the engines and whatever steps them.
#pragma once

namespace vuq {

constexpr int kMinTickPeriodMs = 8; // the fastest effect speed
constexpr int kMaxTickPeriodMs = 28; // the slowest

} // namespace vuq
