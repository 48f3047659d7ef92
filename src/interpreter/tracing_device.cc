/*
 * Wraps another device, inner_, to leave a readable trace of what it is told to do. Each method
 * passes one line of text to Say and then makes the same call on inner_ with unchanged arguments,
 * so the line comes before any effect of the call. Arguments are neither checked nor clamped here.
 */
#include "interpreter/tracing_device.h"

#include <string>

namespace varnock {

using std::to_string;

void TracingDevice::MotorsBrake() {
  Say("motors brake");
  inner_.MotorsBrake();
}

void TracingDevice::MotorsForward() {
  Say("motors forward");
  inner_.MotorsForward();
}

void TracingDevice::MotorsBackward() {
  Say("motors backward");
  inner_.MotorsBackward();
}

void TracingDevice::MotorsTurnLeft() {
  Say("motors turn left");
  inner_.MotorsTurnLeft();
}

void TracingDevice::MotorsTurnRight() {
  Say("motors turn right");
  inner_.MotorsTurnRight();
}

void TracingDevice::MotorsSet(int16_t left, int16_t right) {
  // The int16_t values print as signed decimals: MotorsSet(-100, 50) gives "motors set -100 50".
  Say("motors set " + to_string(left) + " " + to_string(right));
  inner_.MotorsSet(left, right);
}

void TracingDevice::SetCarXY(int16_t x, int16_t y) {
  Say("place car " + to_string(x) + " " + to_string(y));
  inner_.SetCarXY(x, y);
}

void TracingDevice::SetLeds(int16_t bits) {
  Say("leds " + to_string(bits));
  inner_.SetLeds(bits);
}

void TracingDevice::PenDown() {
  Say("pen down");
  inner_.PenDown();
}

void TracingDevice::PenUp() {
  Say("pen up");
  inner_.PenUp();
}

void TracingDevice::PenResetForRun() {
  Say("pen reset");
  inner_.PenResetForRun();
}

void TracingDevice::SetPenColor(int16_t index) {
  Say("pen colour " + to_string(index));
  inner_.SetPenColor(index);
}

void TracingDevice::FillFloor(int16_t index) {
  Say("floor fill " + to_string(index));
  inner_.FillFloor(index);
}

void TracingDevice::SetPenWidth(int16_t width) {
  Say("pen width " + to_string(width));
  inner_.SetPenWidth(width);
}

void TracingDevice::PlayVoiceClip(int16_t number) {
  Say("voice " + to_string(number));
  inner_.PlayVoiceClip(number);
}

void TracingDevice::PlayDigits(std::string_view digits, int pairs,
                               int16_t key) {
  // The view is copied into a string so that + can join it. The line leaves out pairs, which still
  // reaches inner_.
  Say("play " + std::string(digits) + " key " + to_string(key));
  inner_.PlayDigits(digits, pairs, key);
}

void TracingDevice::StartClock() {
  Say("clock start");
  inner_.StartClock();
}

}  // namespace varnock
