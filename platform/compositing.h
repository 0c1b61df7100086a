// Whether the desktop blends translucent windows with what lies behind them.
#pragma once

namespace vuq {

// True when a compositing manager runs (or the platform always composites); false on an X11 desktop without
// one, where the transparent parts of a translucent window show black. Asked once per process.
bool desktopComposites();

} // namespace vuq
