#pragma once
// A small solid-model renderer for the aircraft: bodies built from spheres and
// flat plates, turned in 3-D and painted back to front with cairo. Spheres look
// the same from every side, so the turn, roll and bank frames stay consistent.
#include <cairo.h>

#include <vector>

#include "art.h"

namespace kelvarn::makedata {

struct V3 {
  double X = 0, Y = 0, Z = 0;  // model space: X forward (nose), Y up (top), Z to the right wing
};

struct Prim {
  enum class Type { Sphere, Plate, Line } Kind = Type::Sphere;
  std::vector<V3> Points;  // sphere: one centre; plate: polygon; line: two points
  double Radius = 0;       // sphere radius, line width (model units)
  Rgb Colour;
  double Alpha = 1;
  bool Glass = false;  // canopies: a bright highlight
  bool Emissive = false;
  int Part = 0;  // 0 front, 1 middle, 2 tail: which wreck piece it belongs to
};

struct Model {
  std::vector<Prim> Prims;
  void Sphere(V3 c, double r, Rgb colour, int part = 1, bool glass = false);
  void Plate(std::vector<V3> points, Rgb colour, int part = 1, double alpha = 1);
  void Line(V3 a, V3 b, double width, Rgb colour, int part = 1, double alpha = 1);
  // A body of revolution along X: spheres from x0 to x1 with radii from r0 to r1.
  void Tube(double x0, double x1, double r0, double r1, double y, double z, Rgb colour, int steps, int part = -1);
  double Extent() const;  // largest distance of any surface from the origin
};

struct Orientation {
  double Yaw = 0;    // about Y: 0 nose along the sprite's up, pi/2 nose toward the viewer
  double Roll = 0;   // about X: 0 top along the sprite's left
  double Pitch = 0;  // about Z
};

// Paints the model into a square frame of side `size` centred at (cx, cy): the
// nose points up in the frame and the aircraft's top to the left.
// `onlyPart` >= 0 paints only that wreck piece; `char` darkens it to burnt metal.
void RenderModel(cairo_t* cr, const Model& model, const Orientation& o, double cx, double cy, double scale,
                 int onlyPart = -1, double charring = 0);

}  // namespace kelvarn::makedata
