// The SDL2 window host. How a canvas reaches the screen:
//
//   Canvas        320 x 200 colour indices 0..15, as the console drew them (display/Canvas.h)
//     | argbOf    each index looked up in the palette (display/Palette.h), the same table the PNG writer uses
//   Frame         320 x 200 32-bit ARGB8888 values, kept so that the window can be drawn again without the canvas
//     | SDL_UpdateTexture
//   texture       one streaming texture of exactly 320 x 200, sampled nearest-neighbour so no pixel is blended
//     | SDL_RenderCopy into canvasPlacement (display/hosts/WindowFit.h)
//   window        the texture enlarged by the largest whole scale that fits, centred, the rest black; a resize or
//                 an exposed window only repeats the last two steps (redraw), a lost texture is made again
//
// Keys, typed lines and the beep (a square wave) are the host's other jobs; the display going away ends the
// program (LostDisplayWatch).
#include "display/hosts/SdlHost.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define KS_HAVE_POSIX_DESCRIPTORS 1
#endif

#include "display/Palette.h"
#include "display/hosts/WindowFit.h"

// Last: Xlib defines short macro names (None, Status, True) that nothing above may see.
#ifdef KS_HAVE_X11
#include <SDL_syswm.h>

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace ks {
namespace {

constexpr const char* kWindowTitle = "killer-sudoku";
// The longest the key poll waits for an event: about one frame, so that a polling loop sleeps instead of
// spinning and a key still shows its effect without a noticeable delay.
constexpr int kFrameMilliseconds = 16;
constexpr int kWaitForever = -1;

constexpr int kToneRate = 44100;
constexpr int kToneMilliseconds = 150;
constexpr int kToneHertz = 800;
constexpr std::int16_t kToneAmplitude = 6000;

using Frame = std::array<std::uint32_t, kScreenWidth * kScreenHeight>;

std::uint32_t argbOf(int colourIndex) {
  const Rgb c = kPalette[static_cast<std::size_t>(colourIndex) % kPalette.size()];
  return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
}

std::vector<std::int16_t> squareWave() {
  constexpr int count = kToneRate * kToneMilliseconds / 1000;
  constexpr int halfPeriod = kToneRate / (2 * kToneHertz);
  std::vector<std::int16_t> samples(count);
  for (int i = 0; i < count; ++i)
    samples[static_cast<std::size_t>(i)] = (i / halfPeriod) % 2 == 0 ? kToneAmplitude : -kToneAmplitude;
  return samples;
}

// A desktop session announces itself in the environment; without one, opening the video system would only
// try each driver in turn, leaving their complaints on the terminal. SDL_VIDEODRIVER names a driver by hand
// (a bare console, for instance).
bool sessionAnnounced() {
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
         std::getenv("SDL_VIDEODRIVER") != nullptr;
}

// The library falls back to drivers that draw into memory; a window there is one nobody can see.
bool showsWindows(const char* driver) {
  const std::string_view name = driver != nullptr ? driver : "";
  return !name.empty() && name != "offscreen" && name != "dummy";
}

// X windows are at most 32767 pixels wide and high; without the display's size a scale is kept below that.
constexpr int kLargestWindowSide = 32767;

// The one window of the program and what to do when the display goes away under it.
struct LostDisplayWatch {
  std::function<void()> lastWords;
  unsigned long window = 0;  // the X window, 0 while there is none
  bool armed = false;        // from the window's opening to the start of the host's own shutdown
};
LostDisplayWatch lostDisplay;

// The display went away (the X server ended, or another client destroyed the window): nothing the library
// does from here on can work, and Xlib would print its own report and end with status 1, or wait for ever.
// What the run was asked to leave behind is written, then one line says what happened.
[[noreturn]] void endWithLostDisplay(const char* what) {
  static bool ending = false;
  if (!ending) {
    ending = true;
    if (lostDisplay.armed && lostDisplay.lastWords) lostDisplay.lastWords();
    std::fprintf(stderr, "killer-sudoku: lost the display (%s)\n", what);
  }
  std::fflush(stdout);
  std::fflush(stderr);
  // No destructors: they would talk to the display that is gone.
  std::_Exit(exitCode(kLostDisplayStatus));
}

#ifdef KS_HAVE_X11
XErrorHandler previousXErrorHandler = nullptr;

int endOnBrokenConnection(Display*) { endWithLostDisplay("the connection to the X server broke"); }

// While the key poll waits, each event the library takes in also sends the window a wake-up message, over a
// second display connection. When the program ends right after a key or a close request, that message can
// reach the server after the window is gone; the server answers BadWindow, and at shutdown Xlib's default
// handler prints it and ends the program with status 1 instead of its own. A message to a window that no
// longer exists has nothing left to do, so that error alone is let pass.
// Any other request that finds the open window gone means it was destroyed from outside.
int passLateMessages(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  const bool windowGone = error->error_code == BadWindow || error->error_code == BadDrawable;
  if (windowGone && lostDisplay.armed && error->resourceid == lostDisplay.window)
    endWithLostDisplay("the window was destroyed");
  return previousXErrorHandler != nullptr ? previousXErrorHandler(display, error) : 0;
}

// Installed after the library's own handlers, which every other error still reaches; the broken connection
// is ours alone.
void watchX11Display(const char* driver) {
  if (driver == nullptr || std::string_view(driver) != "x11") return;
  XErrorHandler previous = XSetErrorHandler(passLateMessages);
  if (previous != passLateMessages) previousXErrorHandler = previous;
  XSetIOErrorHandler(endOnBrokenConnection);
  // The raw X events reach the host, so that it sees its window destroyed while it only waits for keys.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

unsigned long x11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return 0;
  return info.info.x11.window;
}

void noticeDestroyedWindow(const SDL_SysWMmsg* message) {
  if (message == nullptr || message->subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message->msg.x11.event;
  if (event.type == DestroyNotify && lostDisplay.armed && event.xdestroywindow.window == lostDisplay.window)
    endWithLostDisplay("the window was destroyed");
}
#else
void watchX11Display(const char*) {}
unsigned long x11WindowOf(SDL_Window*) { return 0; }
void noticeDestroyedWindow(const SDL_SysWMmsg*) {}
#endif

// The scale asked for (0: none), lowered with a note to the largest whole scale at which the window fits the
// usable area of the first display.
int scaleForDisplay(int asked) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    if (asked <= 0) return 1;
    usable = SDL_Rect{0, 0, kLargestWindowSide, kLargestWindowSide};
  }
  if (asked <= 0) return wholeScaleFor(usable.w, usable.h);
  const int scale = fittingScale(asked, usable.w, usable.h);
  if (scale != asked)
    std::fprintf(stderr,
                 "killer-sudoku: a window at --scale %d would not fit the display (%d x %d); using --scale %d\n", asked,
                 usable.w, usable.h, scale);
  return scale;
}

// The sound libraries report every driver and device they try and fail on the standard error (ALSA lists
// its whole configuration search when there is no sound card). That stream carries the program's own
// messages, and a machine without sound is no error here, so it goes to /dev/null while the tone device is
// looked for.
class QuietStandardError {
 public:
  QuietStandardError() {
#ifdef KS_HAVE_POSIX_DESCRIPTORS
    std::fflush(stderr);
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ < 0) return;
    const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (sink >= 0) {
      ::dup2(sink, STDERR_FILENO);
      ::close(sink);
    }
#endif
  }
  ~QuietStandardError() {
#ifdef KS_HAVE_POSIX_DESCRIPTORS
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
#endif
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  [[maybe_unused]] int saved_ = -1;
};

// The tone device is opened at the first beep: most runs never beep, and those do not hold a sound device.
class Tone {
 public:
  ~Tone() {
    if (device_ == 0) return;
    letQueuedToneFinish();
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void play() {
    if (!open()) return;
    SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, samples_.data(), static_cast<Uint32>(samples_.size() * sizeof(std::int16_t)));
  }

 private:
  bool open() {
    if (device_ != 0) return true;
    if (failed_) return false;
    failed_ = true;
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = kToneRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    failed_ = false;
    samples_ = squareWave();
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  // A failure message beeps and may be dismissed at once; the tone is short enough to let it end.
  void letQueuedToneFinish() {
    const Uint64 deadline = SDL_GetTicks64() + kToneMilliseconds;
    while (SDL_GetQueuedAudioSize(device_) > 0 && SDL_GetTicks64() < deadline) SDL_Delay(5);
  }

  SDL_AudioDeviceID device_ = 0;
  bool failed_ = false;
  std::vector<std::int16_t> samples_;
};

// Ends the library's session after everything made with it is gone: the first member of the host.
struct SdlSession {
  SdlSession() = default;
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  ~SdlSession() { SDL_Quit(); }
};

template <auto destroy>
struct SdlDestroy {
  template <class T>
  void operator()(T* p) const {
    destroy(p);
  }
};

class SdlHost : public Host {
 public:
  SdlHost() = default;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;
  // From here on the program closes the window itself.
  ~SdlHost() override { lostDisplay.armed = false; }

  bool open(const SdlHostOptions& options, std::string& reason);

  void present(const Canvas& canvas) override;
  KeyEvent pollKey() override;
  TypedInput waitTyped() override;
  void beep() override { tone_.play(); }

 private:
  void redraw();
  void takeWaitingEvents();
  void waitForEvents(int milliseconds);
  void handle(const SDL_Event& event);
  void handleWindowEvent(const SDL_WindowEvent& event);
  bool createTexture();
  void handleKeyDown(const SDL_KeyboardEvent& event);
  void handleText(const char* text);

  SdlSession session_;
  std::unique_ptr<SDL_Window, SdlDestroy<SDL_DestroyWindow>> window_;
  std::unique_ptr<SDL_Renderer, SdlDestroy<SDL_DestroyRenderer>> renderer_;
  std::unique_ptr<SDL_Texture, SdlDestroy<SDL_DestroyTexture>> texture_;
  Tone tone_;
  Frame frame_{};
  std::deque<TypedInput> typed_;
  bool closed_ = false;
};

bool SdlHost::open(const SdlHostOptions& options, std::string& reason) {
  // Signals keep ending the program as they do without a window, instead of turning into a close request.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The program mostly sits waiting for a key; that is no reason to keep the screen saver away.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (!sessionAnnounced()) {
    reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  // The drivers the library tries on the way may print their own complaints (the Wayland client library
  // does when XDG_RUNTIME_DIR is unset); the reason reaches the user as the program's one line instead.
  int initialised = 0;
  {
    const QuietStandardError quiet;
    initialised = SDL_Init(SDL_INIT_VIDEO);
  }
  if (initialised != 0) {
    reason = SDL_GetError();
    return false;
  }
  if (!showsWindows(SDL_GetCurrentVideoDriver())) {
    reason = "no display could be opened";
    return false;
  }
  watchX11Display(SDL_GetCurrentVideoDriver());
  const int scale = scaleForDisplay(options.scale);
  window_.reset(SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                                 kScreenHeight * scale, SDL_WINDOW_RESIZABLE));
  if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_ || !createTexture()) {
    reason = SDL_GetError();
    return false;
  }
  lostDisplay = LostDisplayWatch{options.lastWords, x11WindowOf(window_.get()), true};
  SDL_SetWindowMinimumSize(window_.get(), kScreenWidth, kScreenHeight);
  SDL_StartTextInput();
  frame_.fill(argbOf(colour::kBlack));
  redraw();
  return true;
}

bool SdlHost::createTexture() {
  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                   kScreenHeight));
  return texture_ && SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest) == 0;
}

void SdlHost::present(const Canvas& canvas) {
  for (std::size_t i = 0; i < frame_.size(); ++i) frame_[i] = argbOf(canvas.pixels[i]);
  redraw();
}

void SdlHost::redraw() {
  if (!texture_) return;
  SDL_UpdateTexture(texture_.get(), nullptr, frame_.data(), kScreenWidth * static_cast<int>(sizeof(std::uint32_t)));
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  const PixelRect place = canvasPlacement(width, height);
  const SDL_Rect target{place.x, place.y, place.width, place.height};
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target);
  SDL_RenderPresent(renderer_.get());
}

KeyEvent SdlHost::pollKey() {
  takeWaitingEvents();
  if (typed_.empty() && !closed_) waitForEvents(kFrameMilliseconds);
  if (closed_) return KeyEvent::ended();
  if (typed_.empty()) return KeyEvent::nothing();
  const TypedInput step = typed_.front();
  typed_.pop_front();
  switch (step.kind) {
    case TypedInput::Kind::Character: return KeyEvent::pressed(step.ch);
    case TypedInput::Kind::Enter: return KeyEvent::pressed('\r');
    case TypedInput::Kind::Backspace: return KeyEvent::pressed('\b');
    case TypedInput::Kind::Closed: break;
  }
  return KeyEvent::ended();
}

TypedInput SdlHost::waitTyped() {
  takeWaitingEvents();
  while (typed_.empty() && !closed_) waitForEvents(kWaitForever);
  if (closed_) return {TypedInput::Kind::Closed, 0};
  const TypedInput step = typed_.front();
  typed_.pop_front();
  return step;
}

void SdlHost::takeWaitingEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) handle(event);
}

void SdlHost::waitForEvents(int milliseconds) {
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, milliseconds) == 0) return;
  handle(event);
  takeWaitingEvents();
}

void SdlHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_SYSWMEVENT: noticeDestroyedWindow(event.syswm.msg); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
    case SDL_KEYDOWN: handleKeyDown(event.key); break;
    case SDL_TEXTINPUT: handleText(event.text.text); break;
    // Some renderers lose what was drawn (render targets) or even the texture (the device) when the system
    // takes the graphics device away; the frame is kept here, so the picture comes back whole.
    case SDL_RENDER_TARGETS_RESET: redraw(); break;
    case SDL_RENDER_DEVICE_RESET:
      if (createTexture()) redraw();
      break;
    default: break;
  }
}

void SdlHost::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: redraw(); break;
    default: break;
  }
}

// Printable characters arrive as text input (so that the keyboard layout and Shift decide between "B" and
// "b"); only the two editing keys of a typed line come as bare keys.
void SdlHost::handleKeyDown(const SDL_KeyboardEvent& event) {
  switch (event.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: typed_.push_back({TypedInput::Kind::Enter, 0}); break;
    case SDLK_BACKSPACE: typed_.push_back({TypedInput::Kind::Backspace, 0}); break;
    default: break;
  }
}

// The text is UTF-8; characters outside printable ASCII have no glyph and no meaning here and are dropped.
void SdlHost::handleText(const char* text) {
  for (const char* p = text; *p != '\0'; ++p)
    if (*p >= ' ' && *p <= '~') typed_.push_back({TypedInput::Kind::Character, *p});
}

}  // namespace

std::unique_ptr<Host> openSdlHost(const SdlHostOptions& options, std::string& reason) {
  auto host = std::make_unique<SdlHost>();
  if (!host->open(options, reason)) return nullptr;
  return host;
}

}  // namespace ks
