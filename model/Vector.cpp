#include "model/Vector.h"

#include <cmath>

Vector MakeVector(double x, double y, double z) { return Vector{x, y, z}; }

double Dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double Length(Vector a) { return std::sqrt(Dot(a, a)); }

Vector Scale(Vector a, double s) { return Vector{a.x * s, a.y * s, a.z * s}; }

// The reciprocal is formed first so that the rounding matches the observer's figures.
Vector Normalize(Vector a) { return Scale(a, 1.0 / Length(a)); }

Vector Add(Vector a, Vector b) { return Vector{a.x + b.x, a.y + b.y, a.z + b.z}; }

Vector Subtract(Vector a, Vector b) { return Vector{a.x - b.x, a.y - b.y, a.z - b.z}; }

Vector Cross(Vector a, Vector b) {
  return Vector{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
