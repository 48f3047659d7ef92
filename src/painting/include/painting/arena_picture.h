#pragma once

#include <string>

#include "tasks/task.h"
#include "tasks/variant_run.h"

namespace varnock {

/// Side of an arena picture in pixels: that of the floor a run keeps for
/// it, half the floor's.
inline constexpr int kArenaPictureSide = kKeptFloorSide;

/// A PNG picture of the whole floor after run, a run under setting (a
/// task's), kArenaPictureSide pixels square: the floor the run kept for its
/// picture (white without), and over it the task scene as the window shows it,
/// drawn at the floor's own scale and shrunk to half, with the walls, the
/// start and the car's path, and while PicturesCarryText the zones' names
/// and the checkpoints' numbers. Needs no display.
/// Throws QtImageWorkError when Qt cannot start its thread to paint on.
std::string ArenaPicturePng(const TaskSetting& setting, const VariantRun& run);

}  // namespace varnock
