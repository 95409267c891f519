#pragma once
// A cairo drawing surface whose file lands in memory: SVG and PDF through cairo's stream surfaces, PNG as an
// image surface encoded when the drawing is done. Sizes are in points; a PNG has one pixel per point.

#include <cairo.h>

#include <memory>
#include <string>

#include "core/Result.h"
#include "display/BoardPicture.h"

namespace ks {

class VectorSurface {
 public:
  VectorSurface(PictureKind kind, double width, double height);
  ~VectorSurface();
  VectorSurface(const VectorSurface&) = delete;
  VectorSurface& operator=(const VectorSurface&) = delete;

  cairo_t* context() { return context_; }
  // Ends the current page and starts another of the same size (PDF; the other kinds have one page).
  void nextPage();
  // The whole file, or why cairo could not make it. The surface cannot be drawn on afterwards.
  Result<std::string> finish();

 private:
  PictureKind kind_;
  std::string bytes_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* context_ = nullptr;
};

}  // namespace ks
