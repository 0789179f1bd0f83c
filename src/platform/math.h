/*
 * Small value types for positions, colours and rectangles with plain float arithmetic, passed by
 * value and changed only by assigning their fields.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

struct Vector2 {
  float x = 0, y = 0;
  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vector2, Vector2) = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  // Compares components exactly, so values that differ by rounding are unequal; IsSamePosition()
  // allows for that.
  friend bool operator==(Vector3, Vector3) = default;
  float SquaredLength() const { return x * x + y * y + z * z; }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // `t` is not clamped: 0.5 gives the midpoint, and 2 goes as far beyond b as b is from a.
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

// Board code compares positions this way, so float noise from glides never splits a cell in two.
inline bool IsSamePosition(Vector3 a, Vector3 b) {
  // The limit is on the squared distance, so positions closer than about 0.00001 units are the
  // same.
  return (a - b).SquaredLength() < 1e-10f;
}

// Red, green, blue, alpha in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: lower-left corner
  bool Contains(Vector2 p) const {
    // The right and top edges are outside, so rectangles side by side never both claim a point: x
    // 0 with width 10 contains 0 but not 10.
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  friend bool operator==(Rect, Rect) = default;
};

inline float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace platform
