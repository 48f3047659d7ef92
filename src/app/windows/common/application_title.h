#pragma once

namespace varnock {

/// The application's name: the main window's caption, the title of its
/// message boxes and the name the desktop shows.
inline constexpr const char* kApplicationTitle =
    "Varnock Simulation Robot Ver3.0";

}  // namespace varnock
