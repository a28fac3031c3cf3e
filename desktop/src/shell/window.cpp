#include "shell/window.h"

#define GLFW_INCLUDE_GLEXT
#include <GLFW/glfw3.h>
#include <dlfcn.h>
#include <time.h>
#include <imgui.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

#include "fonts/font_families.h"
#include "shell/key_taps.h"
#include "shell/png_image.h"

namespace qv::desktop {

namespace {

// How long a frame that needs the formula families waits for the start-up
// bake that brings them before it is shown as it is (the bake then asks for
// another frame).
constexpr double kFamilyWait = 2.0;

// One window per process: the input callbacks reach their gate through here.
KeyTaps g_key_taps;
GLFWkeyfun g_imgui_key_callback = nullptr;
GLFWcharfun g_imgui_char_callback = nullptr;
GLFWmousebuttonfun g_imgui_mouse_button_callback = nullptr;
GLFWscrollfun g_imgui_scroll_callback = nullptr;
GLFWcursorenterfun g_imgui_cursor_enter_callback = nullptr;
GLFWcursorposfun g_cursor_pos_callback = nullptr;

// Input reached ImGui since the loop last looked: a frame must follow, even
// when it came during the last of the frames that follow a wake-up, or the
// window would show the frame before it (an About window still open after
// Esc closed it, a button pressed but never released) until the next event.
bool g_input_arrived = false;

void mouse_button_callback(GLFWwindow* window, int button, int action, int mods) {
    g_input_arrived = true;
    if (g_imgui_mouse_button_callback) g_imgui_mouse_button_callback(window, button, action, mods);
}

void scroll_callback(GLFWwindow* window, double dx, double dy) {
    g_input_arrived = true;
    if (g_imgui_scroll_callback) g_imgui_scroll_callback(window, dx, dy);
}

void cursor_enter_callback(GLFWwindow* window, int entered) {
    g_input_arrived = true;
    if (g_imgui_cursor_enter_callback) g_imgui_cursor_enter_callback(window, entered);
}

void cursor_pos_callback(GLFWwindow* window, double x, double y) {
    g_input_arrived = true;
    if (g_cursor_pos_callback) g_cursor_pos_callback(window, x, y);
}

void deliver(GLFWwindow* window, const InputEvent& e) {
    g_input_arrived = true;
    if (e.is_char) {
        if (g_imgui_char_callback) g_imgui_char_callback(window, e.codepoint);
    } else if (g_imgui_key_callback) {
        g_imgui_key_callback(window, e.key, e.scancode, e.action, e.mods);
    }
}

void key_callback(GLFWwindow* window, int key, int scancode, int action, int mods) {
    g_input_arrived = true;
    for (const InputEvent& e : g_key_taps.pass(InputEvent{false, key, scancode, action, mods, 0})) deliver(window, e);
}

void char_callback(GLFWwindow* window, unsigned codepoint) {
    g_input_arrived = true;
    for (const InputEvent& e : g_key_taps.pass(InputEvent{true, 0, 0, 0, 0, codepoint})) deliver(window, e);
}

// Hands ImGui the events that waited for this frame; true when more wait,
// so that another frame follows.
bool release_waiting_input(GLFWwindow* window) {
    for (const InputEvent& e : g_key_taps.frame_done()) deliver(window, e);
    return g_key_taps.waiting();
}

// The X display behind GLFW's window, reached at run time so that the
// shell needs no X headers and still runs where GLFW has no X11.
void sync_x_display() {
    using GetDisplay = void* (*)();
    using Sync = int (*)(void*, int);
    static const auto get = reinterpret_cast<GetDisplay>(::dlsym(RTLD_DEFAULT, "glfwGetX11Display"));
    static const auto sync = reinterpret_cast<Sync>(::dlsym(RTLD_DEFAULT, "XSync"));
    if (get == nullptr || sync == nullptr) return;
    if (void* display = get()) sync(display, 0);
}

// The font atlas's texture with one byte a pixel, the glyphs' coverage,
// which the sampler reads as white with that alpha: what ImGui's own texture
// of four bytes a pixel holds, at a quarter of the bytes to copy and to give
// the driver (its first upload is on the way to the first frame). Needs the
// texture swizzle of OpenGL 3.3; without it the backend's own texture stays.
class FontTexture {
public:
    // Call with the context current, after the backend's Init.
    FontTexture() {
        GLint major = 0, minor = 0;
        glGetIntegerv(GL_MAJOR_VERSION, &major);
        glGetIntegerv(GL_MINOR_VERSION, &minor);
        usable_ = major > 3 || (major == 3 && minor >= 3);
    }
    FontTexture(const FontTexture&) = delete;
    FontTexture& operator=(const FontTexture&) = delete;

    // The backend's device objects (shaders, buffers, and its own font
    // texture), made from a one-pixel stand-in atlas so that the backend
    // neither converts the real atlas to four bytes a pixel nor uploads it.
    void make_device_objects(ImGuiIO& io) {
        if (!usable_) {
            ImGui_ImplOpenGL3_CreateDeviceObjects();  // with the atlas's texture
            backend_uploaded_ = true;
            return;
        }
        ImFontAtlas stand_in;
        stand_in.TexPixelsRGBA32 = static_cast<unsigned int*>(IM_ALLOC(sizeof(unsigned int)));
        *stand_in.TexPixelsRGBA32 = 0xFFFFFFFFu;
        stand_in.TexWidth = 1;
        stand_in.TexHeight = 1;
        ImFontAtlas* fonts = std::exchange(io.Fonts, &stand_in);
        ImGui_ImplOpenGL3_CreateDeviceObjects();
        io.Fonts = fonts;
    }

    // Uploads the atlas's glyphs, in place of the texture uploaded before.
    void upload(ImFontAtlas* atlas) {
        if (!usable_) {
            if (!std::exchange(backend_uploaded_, false)) {
                ImGui_ImplOpenGL3_DestroyFontsTexture();
                ImGui_ImplOpenGL3_CreateFontsTexture();
            }
            return;
        }
        release();
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        atlas->GetTexDataAsAlpha8(&pixels, &width, &height);
        GLint last_texture = 0, last_alignment = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &last_texture);
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &last_alignment);
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // rows of single bytes
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        glPixelStorei(GL_UNPACK_ALIGNMENT, last_alignment);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last_texture));
        atlas->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture_)));
    }

    // Call with the context current, before the backend shuts down.
    void release() {
        if (texture_ == 0) return;
        glDeleteTextures(1, &texture_);
        texture_ = 0;
    }

private:
    bool usable_ = false;
    bool backend_uploaded_ = false;
    GLuint texture_ = 0;
};

}  // namespace

void GuiContext::sync_display() const { sync_x_display(); }

namespace detail {
struct RepaintState {
    std::mutex mutex;
    bool window_alive = true;  // glfwPostEmptyEvent is valid only before glfwTerminate
    std::atomic<bool> pending{false};
};
}  // namespace detail

void RepaintHandle::request() const {
    if (!state_) return;
    state_->pending.store(true);
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->window_alive) glfwPostEmptyEvent();
}

GuiContext::GuiContext(ImGuiContext* imgui, std::string app_name, bool prefers_dark)
    : imgui_(imgui),
      app_name_(std::move(app_name)),
      prefers_dark_(prefers_dark),
      repaint_(std::make_shared<detail::RepaintState>()) {}

namespace {

std::string glfw_error_text(const char* fallback) {
    const char* description = nullptr;
    glfwGetError(&description);
    return description && *description ? std::string(description) : std::string(fallback);
}

int env_int(const char* name) {
    const char* v = std::getenv(name);
    if (v == nullptr) return 0;
    int n = 0;
    auto res = std::from_chars(v, v + std::strlen(v), n);
    return res.ec == std::errc() && n > 0 ? n : 0;
}

// The back buffer as it is about to be shown, top row first, opaque.
Raster read_back_buffer(int width, int height) {
    Raster shot;
    shot.width = static_cast<std::uint32_t>(width);
    shot.height = static_cast<std::uint32_t>(height);
    std::vector<std::uint8_t> bottom_up(shot.width * shot.height * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
    shot.pixels.resize(bottom_up.size());
    std::size_t row = shot.width * 4;
    for (std::uint32_t y = 0; y < shot.height; ++y)
        std::memcpy(shot.pixels.data() + y * row, bottom_up.data() + (shot.height - 1 - y) * row, row);
    for (std::size_t i = 3; i < shot.pixels.size(); i += 4) shot.pixels[i] = 255;
    return shot;
}

// The window's size changed since the loop last looked.
bool g_resized = false;

void window_size_callback(GLFWwindow*, int, int) {
    g_resized = true;
    g_input_arrived = true;
}

// The size limits are a hint that a window manager may ignore (and with
// none, nothing keeps them): a window made smaller is given its minimum back.
void keep_minimum_size(GLFWwindow* window, const WindowOptions& options) {
    if (!std::exchange(g_resized, false)) return;
    int w = 0, h = 0;
    glfwGetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) return;  // minimised
    const int min_w = static_cast<int>(options.min_inner_width), min_h = static_cast<int>(options.min_inner_height);
    if (w >= min_w && h >= min_h) return;
    glfwSetWindowSize(window, std::max(w, min_w), std::max(h, min_h));
}

}  // namespace

void startup_mark(const char* stage) {
    using Clock = std::chrono::steady_clock;
    static const bool on = std::getenv("QOVARN_STARTUP_TIMES") != nullptr;
    static const Clock::time_point start = Clock::now();
    if (!on) return;
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // The calling thread's own processor time since it began: what of the
    // wall time it spent working rather than waiting.
    timespec cpu{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    std::fprintf(stderr, "startup %s %.1f cpu %.1f\n", stage, ms,
                 static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6);
}

std::optional<std::string> run_window(const std::string& app_name, const WindowOptions& options,
                                      const AppCreator& create) {
    const bool windowing = glfwInit() == GLFW_TRUE;
    if (options.windowing_started) options.windowing_started();
    if (!windowing) return glfw_error_text("the windowing system is not available");
    startup_mark("glfw_init");

    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    // ImGui draws with neither depth nor stencil test: without those buffers
    // the context allocates and clears one window-sized buffer fewer (a soft
    // preference: GLFW takes the closest configuration there is).
    glfwWindowHint(GLFW_DEPTH_BITS, 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    glfwWindowHintString(GLFW_X11_CLASS_NAME, options.app_id.c_str());
    glfwWindowHintString(GLFW_X11_INSTANCE_NAME, options.app_id.c_str());
    GLFWwindow* window = glfwCreateWindow(static_cast<int>(options.inner_width), static_cast<int>(options.inner_height),
                                          options.title.c_str(), nullptr, nullptr);
    if (window == nullptr) {
        std::string err = glfw_error_text("the window could not be created");
        glfwTerminate();
        return err;
    }
    glfwSetWindowSizeLimits(window, static_cast<int>(options.min_inner_width),
                            static_cast<int>(options.min_inner_height), GLFW_DONT_CARE, GLFW_DONT_CARE);
    if (std::optional<Raster> icon = options.icon ? options.icon() : std::nullopt;
        icon && icon->width > 0 && icon->height > 0) {
        GLFWimage image{static_cast<int>(icon->width), static_cast<int>(icon->height),
                        const_cast<unsigned char*>(icon->pixels.data())};
        glfwSetWindowIcon(window, 1, &image);
    }
    startup_mark("window_created");
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);

    IMGUI_CHECKVERSION();
    ImGuiContext* imgui = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing is saved between runs
    io.LogFilename = nullptr;
    if (!ImGui_ImplGlfw_InitForOpenGL(window, true) || !ImGui_ImplOpenGL3_Init("#version 130")) {
        ImGui_ImplGlfw_Shutdown();
        ImGui::DestroyContext(imgui);
        glfwDestroyWindow(window);
        glfwTerminate();
        return std::string("OpenGL 3 is not available");
    }

    g_imgui_key_callback = glfwSetKeyCallback(window, key_callback);
    g_imgui_char_callback = glfwSetCharCallback(window, char_callback);
    g_imgui_mouse_button_callback = glfwSetMouseButtonCallback(window, mouse_button_callback);
    g_imgui_scroll_callback = glfwSetScrollCallback(window, scroll_callback);
    g_imgui_cursor_enter_callback = glfwSetCursorEnterCallback(window, cursor_enter_callback);
    g_cursor_pos_callback = glfwSetCursorPosCallback(window, cursor_pos_callback);
    glfwSetWindowSizeCallback(window, window_size_callback);
    startup_mark("imgui_ready");
    GuiContext ctx(imgui, app_name, desktop_prefers_dark());
    std::shared_ptr<detail::RepaintState> repaint = ctx.repaint_state();
    // A font bake that ends off the UI thread asks for the frame that shows it.
    set_font_bake_listener([handle = ctx.repaint_handle()] { handle.request(); });
    std::unique_ptr<ShellApp> app = create(ctx);
    startup_mark("app_created");

    const int smoke_frames = env_int("QOVARN_SMOKE_FRAMES");
    const char* smoke_shot = std::getenv("QOVARN_SMOKE_SHOT");
    int frame = 0;
    int settle = 3;  // ImGui settles hover and layout over a few frames
    std::uint64_t uploaded_fonts = 0;
    bool fonts_uploaded = false;
    FontTexture font_texture;
    bool device_objects = false;

    bool again = false;  // lay the last frame out again, with every glyph
    while (!glfwWindowShouldClose(window)) {
        bool pending = repaint->pending.exchange(false);
        if (g_input_arrived) {
            g_input_arrived = false;
            pending = true;
        }
        if (again) {
            again = false;
        } else if (smoke_frames > 0 || settle > 0 || pending) {
            glfwPollEvents();
            // What a repaint request or input changes settles over the
            // frames after it, as after a wake-up: ImGui sizes a window (and
            // decides its scroll bar) from the content of the frame before.
            if (pending)
                settle = 2;
            else if (settle > 0)
                --settle;
        } else {
            // A text cursor blinks, so a focused text field wakes twice a
            // second; a font bake that ends asks for a frame itself.
            if (io.WantTextInput)
                glfwWaitEventsTimeout(0.5);
            else
                glfwWaitEvents();
            settle = 2;
        }

        keep_minimum_size(window, options);

        // A first frame that draws no formula keeps the start-up atlas: the
        // whole atlas, a texture nearly twice as tall, comes with the next.
        if (frame > 0 || !app || app->needs_all_glyphs()) complete_fonts(imgui, 0.0);
        if (!device_objects) {
            font_texture.make_device_objects(io);
            device_objects = true;
        }
        ImGui_ImplOpenGL3_NewFrame();
        std::uint64_t generation = fonts_generation(io.Fonts);
        if (!fonts_uploaded || generation != uploaded_fonts) {
            font_texture.upload(io.Fonts);
            uploaded_fonts = generation;
            fonts_uploaded = true;
            io.Fonts->ClearTexData();  // the pixels live on the GPU now
        }
        if (frame == 0) startup_mark("font_texture_made");
        ImGui_ImplGlfw_NewFrame();
        ImGui::NewFrame();
        if (app) app->update(ctx);
        ImGui::Render();
        if (app && !fonts_have_every_family(imgui) && app->needs_all_glyphs() && complete_fonts(imgui, kFamilyWait)) {
            // The frame may draw a formula family the start-up atlas lacks:
            // lay it out again with the whole atlas rather than show it.
            again = true;
            continue;
        }
        // Glyphs a text has just asked for come with a bake that ends off the
        // UI thread; the window keeps taking input meanwhile, and the bake
        // asks for the frame that shows them.

        int fb_w = 0, fb_h = 0;
        glfwGetFramebufferSize(window, &fb_w, &fb_h);
        glViewport(0, 0, fb_w, fb_h);
        const ImVec4 clear = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
        glClearColor(clear.x, clear.y, clear.z, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

        if (frame == 0) startup_mark("first_frame_drawn");
        ++frame;
        if (ctx.close_requested()) glfwSetWindowShouldClose(window, GLFW_TRUE);
        if (smoke_frames > 0 && frame >= smoke_frames) {
            if (smoke_shot && *smoke_shot && fb_w > 0 && fb_h > 0) write_png(smoke_shot, read_back_buffer(fb_w, fb_h));
            glfwSetWindowShouldClose(window, GLFW_TRUE);
        }
        glfwSwapBuffers(window);
        if (frame == 1) startup_mark("first_frame_shown");
        // The state of the frame on the screen is reported before the input
        // that waited for the next frame goes to ImGui.
        const bool input_waits = g_key_taps.waiting();
        ctx.set_idle(!input_waits && !g_input_arrived && settle == 0 && smoke_frames == 0 && !repaint->pending.load() &&
                     fonts_complete(imgui));
        if (app) app->frame_shown(ctx);
        if (release_waiting_input(window)) glfwPostEmptyEvent();
    }

    // The application (and its textures) goes while the GL context is current.
    app.reset();
    font_texture.release();
    ImGui_ImplOpenGL3_Shutdown();
    glfwSetKeyCallback(window, g_imgui_key_callback);  // the backend restores its own
    glfwSetCharCallback(window, g_imgui_char_callback);
    glfwSetMouseButtonCallback(window, g_imgui_mouse_button_callback);
    glfwSetScrollCallback(window, g_imgui_scroll_callback);
    glfwSetCursorEnterCallback(window, g_imgui_cursor_enter_callback);
    glfwSetCursorPosCallback(window, g_cursor_pos_callback);
    g_imgui_key_callback = nullptr;
    g_imgui_char_callback = nullptr;
    g_imgui_mouse_button_callback = nullptr;
    g_imgui_scroll_callback = nullptr;
    g_imgui_cursor_enter_callback = nullptr;
    g_cursor_pos_callback = nullptr;
    ImGui_ImplGlfw_Shutdown();
    wait_for_font_bake();
    forget_fonts(io.Fonts);
    ImGui::DestroyContext(imgui);
    {
        std::lock_guard<std::mutex> lock(repaint->mutex);
        repaint->window_alive = false;
    }
    glfwDestroyWindow(window);
    glfwTerminate();
    return std::nullopt;
}

}  // namespace qv::desktop
