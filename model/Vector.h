// Three-dimensional vector arithmetic for the cube's geometry and the observer.
#pragma once

struct Vector {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  bool operator==(const Vector&) const = default;
};

Vector MakeVector(double x, double y, double z);
double Dot(Vector a, Vector b);
double Length(Vector a);
Vector Scale(Vector a, double s);
Vector Normalize(Vector a);
Vector Add(Vector a, Vector b);
Vector Subtract(Vector a, Vector b);
Vector Cross(Vector a, Vector b);
