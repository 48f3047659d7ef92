#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/environment.h"
#include "interpreter/interpreter.h"
#include "interpreter/message_sink.h"
#include "interpreter/robot_device.h"
#include "interpreter/sound_port.h"
#include "interpreter/tracing_device.h"
#include "simulation/floor_pen.h"
#include "simulation/physics_world.h"
#include "simulation/tick_events.h"
#include "walls/wall_record.h"

namespace varnock {

/// Where a car was put down at rest: its centre at world (x, z), facing
/// compass degrees as the compass reads them.
struct CarPlace {
  double x = 0;
  double z = 0;
  double compass_degrees = 0;
};

/// What the arena, the car and the interpreter hold when a run starts,
/// beside the program: enough to put a simulator, new or old, in the same
/// state bit for bit (Simulator::PutStart).
struct SimulatorStart {
  std::vector<WallBox> walls;
  /// The floor with its ink, and the pen's place, colour and width.
  FloorPen pen;
  /// Where the car was put down; none for the car as a new world has it.
  std::optional<CarPlace> car;
  std::array<MotorSetting, 2> motors{};
  std::array<bool, 3> leds{};
  /// The readings a first statement reads.
  SensorState sensors;
  /// The FOR loops a run leaves for the next.
  LoopTable loops{};
};

/// The simulated car in its arena with the program that drives it. Owns the
/// order of a tick; the window's frame clock and the headless runner both
/// call Tick, so both behave the same. It knows nothing of views: a view
/// reads the world, the floor texture, the sensor record and the record of
/// what happened in the tick (events) after a tick.
class Simulator : public RobotDevice, private MessageSink {
 public:
  Simulator(MessageSink& messages, SoundPort& sound,
            Environment environment = SystemEnvironment());
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  /// One frame tick: nothing while minimised or paused, the record of the
  /// tick before left as it is; otherwise the record cleared, one
  /// interpreter step, the wall flags cleared, 0.01 s of physics, the sensor
  /// update and the pen update.
  void Tick();

  /// What happened in the last tick that ran; the same object for the
  /// simulator's whole life.
  const TickEvents& events() const { return events_; }
  /// Whether the record's log holds every operation on the car as well as
  /// the messages (it costs a line of text each); off at first.
  void set_records_operations(bool on);
  bool records_operations() const { return records_operations_; }
  /// Adds a line for an operation the simulator cannot see itself (the
  /// sound port's words for a sound it started) to the record's log, while
  /// it records operations.
  void LogOperation(std::string_view line);

  /// Whether the application is minimised; ticks do nothing meanwhile.
  void set_minimized(bool minimized) { minimized_ = minimized; }
  bool minimized() const { return minimized_; }

  /// The Reset button: the car back to its start pose.
  void ResetCar();
  /// The car at its start exactly as a new simulator has it: a new physics
  /// world with the same walls, the motors free, the wall flags clear, and
  /// the ground sensors and compass read there. A program run from here
  /// runs as in a new simulator with these walls. The floor, the pen, the
  /// LEDs and the program are left alone. With keep_drive, a wheel that
  /// was turning turns on as before, so a car left driving drives on from
  /// its start; a braked or free wheel is free.
  void RenewCar(bool keep_drive = false);
  /// Puts the car at rest with its centre at world (x, z), facing
  /// compass_degrees as the compass reads it.
  void PlaceCar(double x, double z, double compass_degrees);
  /// Puts everything of the world back as a new simulator has it: a new
  /// physics world without walls, the car at its start with the motors
  /// free, the LEDs dark, a white floor, a fresh pen and an empty record.
  /// The program, the tick count and the sound are left alone.
  void ResetWorld();
  /// Replaces the arena's walls by these, in order. Walls that
  /// IsWallInReach refuses stay in the list but get no box, and the message
  /// pane says in one line how many were left out.
  void SetArenaWalls(std::span<const WallRecord> walls);
  /// Loads a picture file onto the floor; throws PictureError and leaves the
  /// floor as it was when the file is not a readable picture.
  void LoadFloorPicture(const std::string& path);
  /// Puts a 512 x 512 picture on the floor, as LoadFloorPicture does.
  void SetFloorPicture(const FloorCanvas& picture);
  /// Wipes the pen's tracks and SETBG fills off the floor, back to the last
  /// floor picture or to white.
  void ClearFloor();
  /// Takes every wall out of the arena.
  void RemoveArenaWalls();

  /// The state now as a start: the car where it stands, at rest, unless
  /// nothing has moved it since its world was made.
  SimulatorStart DescribeStart() const;
  /// Puts everything of start into a new physics world, quietly: the walls,
  /// the floor and pen, the car put down at rest, the motors, the LEDs, the
  /// sensors' readings and the loop table. A car that was moving stands; the
  /// program, the tick count and the sound are left alone.
  void PutStart(const SimulatorStart& start);
  /// Whether nothing has stepped the world or placed the car since its
  /// world was made (a new simulator, ResetWorld, RenewCar).
  bool world_as_made() const { return world_as_made_; }
  /// Grow with every change made between ticks (by a command, or a
  /// placement) to the car, its motors or its world, and to the walls;
  /// ticks leave them as they are.
  uint64_t car_changes() const { return car_changes_; }
  uint64_t wall_changes() const { return wall_changes_; }
  /// Replaces the walls by these boxes, quietly (they were named when they
  /// came into the arena); the car stays as it is.
  void ReplaceWallBoxes(std::span<const WallBox> walls);
  /// Puts the floor and pen, the LEDs and the sensors' readings of start
  /// into the world as it stands; the walls and the car stay as they are.
  void RestoreFloorAndReadings(const SimulatorStart& start);
  /// Sets the readings the next statement reads, as they were read where
  /// the world stood (PutStart sets them from its start).
  void RestoreSensors(const SensorState& readings) { sensors_ = readings; }
  /// Reads the ground sensors and the compass where the car stands on the
  /// floor now, as a tick does after its physics step: for a window that
  /// shows them while no tick runs.
  void UpdateSensors();

  Interpreter& interpreter() { return interpreter_; }
  const Interpreter& interpreter() const { return interpreter_; }
  PhysicsWorld& world() { return *world_; }
  const PhysicsWorld& world() const { return *world_; }
  const FloorPen& floor() const { return pen_; }
  /// The wheel motors' speeds on the scale of MOTOR, left and right: -255
  /// to 255, 255 being the speed of FD; 0 for a braked wheel.
  std::array<int, 2> MotorSpeeds() const;
  /// LED0, LED1, LED2: whether each is lit.
  const std::array<bool, 3>& leds() const { return leds_; }
  /// The canvas pixel under the centre of the car.
  FloorPixel CarFloorPixel() const;
  /// Ticks that were not suspended since the simulator was made.
  int64_t ticks() const { return ticks_; }

  // RobotDevice: what a running program does to the car.
  void MotorsBrake() override;
  void MotorsForward() override;
  void MotorsBackward() override;
  void MotorsTurnLeft() override;
  void MotorsTurnRight() override;
  void MotorsSet(int16_t left, int16_t right) override;
  void SetCarXY(int16_t x, int16_t y) override;
  void SetLeds(int16_t bits) override;
  void PenDown() override;
  void PenUp() override;
  void PenResetForRun() override;
  void SetPenColor(int16_t index) override;
  void FillFloor(int16_t index) override;
  void SetPenWidth(int16_t width) override;
  void PlayVoiceClip(int16_t number) override;
  void PlayDigits(std::string_view digits, int pairs, int16_t key) override;
  bool IsMelodyPlaying() override;
  void StartClock() override;
  bool IsClockRunning() override;
  const SensorState& Sensors() const override { return sensors_; }

 private:
  void SetBothMotors(float left, float right, float max_force);
  /// Runs an operation that steps the world; if the world breaks (a state
  /// that is not finite, or an error inside ODE), the car is put back at the
  /// start and the message pane says so.
  template <typename Operation>
  void Guarded(Operation operation);
  /// A physics world without walls whose contacts reach OnContact.
  std::unique_ptr<PhysicsWorld> NewWorld();
  /// NewWorld with the walls of the world now.
  std::unique_ptr<PhysicsWorld> NewWorldWithTheseWalls();
  void RebuildWorld();
  void OnContact(const PhysicsObject& a, const PhysicsObject& b, bool& handle);
  void RecordContact(CarPart part, int wall);
  /// Contacts in order and what changed since the tick before.
  void FinishContacts();
  void ClearRecord();
  void Log(TickLogLine::Kind kind, std::string_view text);

  /// Counts a change of the car made between ticks.
  void CarTouched() {
    if (!in_tick_) ++car_changes_;
  }

  // MessageSink: every message of the program and of the simulator passes
  // through the record to messages_.
  void ClearMessages() override;
  void AddMessage(std::string_view line) override;

  MessageSink& messages_;
  SoundPort& sound_;
  std::unique_ptr<PhysicsWorld> world_;
  FloorPen pen_;
  SensorState sensors_;
  std::array<bool, 3> leds_{};
  bool minimized_ = false;
  int64_t ticks_ = 0;
  TickEvents events_;
  /// The contacts of the tick before the record's.
  std::vector<WallContact> contacts_before_;
  /// Whether a tick's physics runs, whose contacts the record keeps.
  bool in_tick_ = false;
  /// Whether nothing has stepped the world or placed the car since the
  /// world was made.
  bool world_as_made_ = true;
  uint64_t car_changes_ = 0;
  uint64_t wall_changes_ = 0;
  bool records_operations_ = false;
  TracingDevice tracing_;
  Interpreter interpreter_;
};

/// World X and Z of a SETXY floor position: 12.8 floor pixels a unit, the
/// origin at the centre, y up the screen.
struct WorldXZ {
  double x = 0;
  double z = 0;
};
WorldXZ XYToWorld(int16_t x, int16_t y);

}  // namespace varnock
