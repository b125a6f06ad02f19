// The window host's picture: the renderer it draws with, and a present that
// converts and uploads only the rows that changed, enlarges only those by
// whole factors, and draws the window once.
#include <SDL.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/sdl/integer_layout.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/sdl_host.h"

namespace zelvoria {
namespace {

// GL_RENDERER of the current OpenGL context; empty without one.
std::string glRendererName() {
  using GetString = const unsigned char* (*)(unsigned int);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (get_string == nullptr) return {};
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = get_string(kGlRenderer);
  return name ? reinterpret_cast<const char*>(name) : std::string();
}

SDL_Renderer* softwareRenderer(SDL_Window* window) {
  // The window's own surface, not an OpenGL texture in its place.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

bool SdlHost::createRenderer() {
  const EnvironmentReader env = processEnvironmentReader();
  const char* asked = env("SDL_RENDER_DRIVER");
  if (asked != nullptr && *asked != '\0') {
    renderer_ = SDL_CreateRenderer(window_, -1, 0);  // the user's choice, as SDL reads it
  } else if (preferSoftwareRenderer(env, hasRenderNode())) {
    renderer_ = softwareRenderer(window_);
  } else {
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
        std::string_view(info.name).starts_with("opengl") && isSoftwareGl(glRendererName())) {
      SDL_DestroyRenderer(renderer_);
      renderer_ = softwareRenderer(window_);
    }
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) return false;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) renderer_name_ = info.name;
  targets_supported_ = SDL_RenderTargetSupported(renderer_) == SDL_TRUE;
  return true;
}

void SdlHost::createTextures() {
  picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               kScreenWidth, kScreenHeight);
  if (!picture_) throw std::runtime_error(std::string("SDL_CreateTexture: ") + SDL_GetError());
  SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
  SDL_UpdateTexture(picture_, nullptr, argb_.data(), kScreenWidth * 4);
  stale_rows_ = kAllRows;
}

void SdlHost::present(const Frame& frame) {
  const bool palette_changed = !has_picture_ || frame.palette != shown_frame_.palette;
  shown_frame_ = frame;
  ScreenPixels& next = composed_;
  next = frame.pixels;
  compositePointer(frame.pointer, next);
  const RowSpan rows = palette_changed ? kAllRows : changedRows(uploaded_, next);
  has_picture_ = true;
  if (rows.empty()) return;  // the same picture: the window shows it already
  for (int y = rows.first; y < rows.end; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth;
    std::memcpy(uploaded_.data() + at, next.data() + at, kScreenWidth);
    for (std::size_t i = at; i < at + kScreenWidth; ++i) {
      argb_[i] = 0xFF000000u | (frame.palette[next[i] & 0x0F] & 0xFFFFFFu);
    }
  }
  const SDL_Rect band{0, rows.first, kScreenWidth, rows.end - rows.first};
  SDL_UpdateTexture(picture_, &band,
                    argb_.data() + static_cast<std::size_t>(rows.first) * kScreenWidth,
                    kScreenWidth * 4);
  stale_rows_ = uniteRows(stale_rows_, rows);
  redraw();
}

// Brings the whole-factor enlargement up to date with the picture, the rows
// that changed only; false when there is none to be had.
bool SdlHost::updateEnlargement(const PictureLayout& layout) {
  if (!targets_supported_) return false;
  const int w = layout.factor_x * kScreenWidth;
  const int h = layout.factor_y * kScreenHeight;
  if (!intermediate_ || w != intermediate_w_ || h != intermediate_h_) {
    if (intermediate_) SDL_DestroyTexture(intermediate_);
    intermediate_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    intermediate_w_ = w;
    intermediate_h_ = h;
    if (!intermediate_) return false;
    SDL_SetTextureScaleMode(intermediate_, SDL_ScaleModeLinear);
    stale_rows_ = kAllRows;
  }
  const RowSpan rows = stale_rows_;
  if (rows.empty()) return true;
  if (SDL_SetRenderTarget(renderer_, intermediate_) != 0) return false;
  const SDL_Rect from{0, rows.first, kScreenWidth, rows.end - rows.first};
  const SDL_Rect to{0, rows.first * layout.factor_y, w, (rows.end - rows.first) * layout.factor_y};
  SDL_RenderCopy(renderer_, picture_, &from, &to);
  SDL_SetRenderTarget(renderer_, nullptr);
  stale_rows_ = RowSpan{};
  return true;
}

void SdlHost::drawPicture() {
  int out_w = 0;
  int out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  const PictureLayout layout = layoutPictureFor(settings_.integer_scaling, out_w, out_h);
  const SDL_Rect target{layout.target.x, layout.target.y, layout.target.w, layout.target.h};
  SDL_Texture* source = picture_;
  if (!layout.integer && updateEnlargement(layout)) {
    source = intermediate_;
  } else {
    // Whole factors fill the target exactly, or there is no way to render
    // into a texture: one pass.
    SDL_SetTextureScaleMode(picture_, layout.integer ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, source, nullptr, &target);
  SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
}

void SdlHost::redraw() {
  drawPicture();
  SDL_RenderPresent(renderer_);
}

std::vector<uint32_t> SdlHost::readOutputPixels(int& width, int& height) {
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * height);
  drawPicture();
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
  SDL_RenderPresent(renderer_);
  return pixels;
}

}  // namespace zelvoria
