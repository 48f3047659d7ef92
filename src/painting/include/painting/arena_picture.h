#pragma once

#include <QRectF>
#include <string>

#include "tasks/task.h"
#include "tasks/variant_run.h"

namespace varnock {

/// Side of an arena picture in pixels: that of the floor a run keeps for
/// it, half the floor's.
inline constexpr int kArenaPictureSide = kKeptFloorSide;

/// The square of the floor a picture of run under setting shows, in
/// wall-file units: the part of the floor the task and the run use (its
/// zones, lines to draw, walls, start and path, with kSceneMargin round
/// them), at least 10 units a side and on the floor; the whole floor when
/// they use none of it.
QRectF ArenaPictureFloor(const TaskSetting& setting, const VariantRun& run);

/// A PNG picture of run, a run under setting (a task's), kArenaPictureSide
/// pixels square: the floor the run kept for its picture (white without)
/// in the square ArenaPictureFloor gives, and over it the task scene as
/// the window shows it, with the walls, the start and the car's path, and
/// while PicturesCarryText the zones' names and the checkpoints' numbers.
/// A task that puts nothing on the floor (no zone, line to draw, wall or
/// floor picture) shows instead the lines the run printed, from the first,
/// and how many more there were. Needs no display.
/// Throws QtImageWorkError when Qt cannot start its thread to paint on.
std::string ArenaPicturePng(const TaskSetting& setting, const VariantRun& run);

}  // namespace varnock
