/*
 * Collects a cairo drawing as file bytes in one string. The constructor ties surface and context
 * to that string, callers draw through the context, and finish completes the file and moves the
 * string out, so it is called once. SVG and PDF write to the string as streams, while PNG pixels
 * are encoded only in finish.
 */
#include "display/VectorSurface.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cmath>

namespace ks {

namespace {

// Cairo delivers the file in pieces, in order, so each is appended.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* createSurface(PictureKind kind, double width, double height, std::string& bytes) {
  switch (kind) {
    case PictureKind::Svg: {
      cairo_surface_t* surface = cairo_svg_surface_create_for_stream(appendBytes, &bytes, width, height);
      cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
      return surface;
    }
    case PictureKind::Pdf: return cairo_pdf_surface_create_for_stream(appendBytes, &bytes, width, height);
    case PictureKind::Png:
      return cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(width)),
                                        static_cast<int>(std::lround(height)));
  }
  return nullptr;
}

}  // namespace

// The initialisers rely on the members' declaration order: bytes_ must exist before the surface
// takes its address, and the surface before its context.
VectorSurface::VectorSurface(PictureKind kind, double width, double height)
    : kind_(kind), surface_(createSurface(kind, width, height, bytes_)), context_(cairo_create(surface_)) {}

VectorSurface::~VectorSurface() {
  cairo_destroy(context_);
  cairo_surface_destroy(surface_);
}

void VectorSurface::nextPage() { cairo_show_page(context_); }

Result<std::string> VectorSurface::finish() {
  // A cairo context keeps its first error and ignores later drawing, so this one check covers all
  // drawing done before.
  if (cairo_status_t status = cairo_status(context_); status != CAIRO_STATUS_SUCCESS)
    return Result<std::string>::failure(cairo_status_to_string(status));
  if (kind_ == PictureKind::Png) {
    // Completes pending drawing before the pixels are read.
    cairo_surface_flush(surface_);
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface_, appendBytes, &bytes_);
    if (status != CAIRO_STATUS_SUCCESS) return Result<std::string>::failure(cairo_status_to_string(status));
  } else {
    // The stream surfaces write their last bytes when finished, not when destroyed later.
    cairo_surface_finish(surface_);
  }
  // Completing the file can fail too, so the surface is asked once more.
  if (cairo_status_t status = cairo_surface_status(surface_); status != CAIRO_STATUS_SUCCESS)
    return Result<std::string>::failure(cairo_status_to_string(status));
  return std::move(bytes_);
}

}  // namespace ks
