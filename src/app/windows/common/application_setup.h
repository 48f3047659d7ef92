#pragma once

namespace varnock {

/// Names the application for the desktop before its first window:
/// "varnock-sim" for its settings and desktop entry, and no display name,
/// so that the desktop shows every window's title exactly as the window
/// sets it (Qt would append a display name to each); and draws the focus
/// with FocusStyle.
void SetUpApplication();

}  // namespace varnock
