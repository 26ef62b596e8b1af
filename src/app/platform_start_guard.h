#pragma once

namespace vandrel {

// While it lives (around the construction of the QApplication), the toolkit's messages are held
// back; when the toolkit gives up for want of a screen (its fatal "no Qt platform plugin could
// be initialized", which would end in SIGABRT), the game says UnreachableDisplayText on standard
// error instead and ends with status 1. Otherwise the held messages go on to the handler that was
// there before, as if nothing had been in between.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

}  // namespace vandrel
