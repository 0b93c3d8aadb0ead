#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Services/JsonText.h"

namespace engine {
class GameObject;
class Joystick;
}  // namespace engine

namespace game {
class GameModel;
}

// Everything the script tool reads of the game lives here: the game model's plain values
// by name, the UI elements by path, and the `state` snapshot. Extend this file when the
// game grows (new screens, new kinds of objects worth counting).
namespace script {

// One plain-valued property of the game model.
struct ModelProperty {
  enum class Type { Int, Int64, Float, Bool, Stage };
  const char* Name;
  Type Kind;
};

// Every plain-valued property, in declaration order; null when there is no such name.
const std::vector<ModelProperty>& ModelProperties();
const ModelProperty* FindModelProperty(std::string_view name);
// Whether text is a value of the property's type (integers, numbers, true/false, stage
// names); `why` says what was expected.
bool IsValidValue(const ModelProperty& property, std::string_view text, std::string& why);
bool IsNumeric(const ModelProperty& property);
// Reads and writes a property; the text forms are the ones IsValidValue accepts.
engine::JsonText::Value ReadModel(const game::GameModel& model, const ModelProperty& property);
void WriteModel(game::GameModel& model, const ModelProperty& property, std::string_view text);
// Compares a property with a value: equal, or (numbers only) at least the value.
bool ModelEquals(const game::GameModel& model, const ModelProperty& property, std::string_view text);
bool ModelAtLeast(const game::GameModel& model, const ModelProperty& property, std::string_view text);

// The UI element at a path of object names ("BagWin/GoBtn"): the path matches an element
// whose own path from its canvas ends with it, so the canvas's name and the screens'
// holders may be left out. Of several matches the single active one is taken. Null with
// `why` set when there is none or the path is ambiguous.
engine::GameObject* FindUiElement(std::string_view path, std::string& why);
// Path of an element from its root canvas (the canvas's own name left out).
std::string UiPath(const engine::GameObject* element);
// The centre of an element on the screen, pixels with the origin at the bottom left.
engine::Vector2 ScreenCentre(const engine::GameObject* element);
// Why a finger at `screen` would not reach `element` (another element takes it); empty
// when it would.
std::string WhatCovers(const engine::GameObject* element, engine::Vector2 screen);

// The on-screen stick a finger can hold now: the first active and enabled one.
engine::Joystick* ActiveJoystick();
// The robot's IsDie; false while there is no robot.
bool RobotIsDead();

// The game as a script sees it; `frame` and `time` are the frame count and the seconds
// the game has run.
engine::JsonText::Value StateSnapshot();

}  // namespace script
