/*
 * Exercises the parts of the desktop shell that can run without opening a window: channels and
 * worker threads, PNG reading and writing, the choice of theme, the gate for key events, the
 * process id and the message on memory exhaustion. The tests share no objects, but the environment
 * and the process are common to them. The GTK test therefore puts back the variables it changes,
 * and the memory limit tests set their limits in child processes. The key tests play the window's
 * part by passing events in and then ending frames until nothing waits.
 */
#include <gtest/gtest.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "fonts/embedded_fonts.h"
#include "shell/channel.h"
#include "shell/key_taps.h"
#include "shell/memory_limits.h"
#include "shell/png_image.h"
#include "shell/window.h"
#include "shell/workers.h"
#include "ui/theme.h"

using namespace qv::desktop;

// Four threads send 500 numbered messages each. The order is checked per sender only; how the
// senders interleave is left open.
TEST(Channel, ManySendersOneReceiverInOrder) {
    auto [tx, rx] = make_channel<std::pair<int, int>>();
    EXPECT_FALSE(rx.try_recv());  // nothing waits: returns at once
    constexpr int kSenders = 4, kEach = 500;
    std::vector<std::thread> threads;
    // Each thread sends through its own copy of the sender. The lambda is not mutable, so send
    // must work on a const sender.
    for (int s = 0; s < kSenders; ++s)
        threads.emplace_back([s, sender = tx] {
            for (int i = 0; i < kEach; ++i) EXPECT_TRUE(sender.send({s, i}));
        });
    // All senders finish before the draining starts; otherwise a moment with an empty queue would
    // end the loop below too early.
    for (auto& t : threads) t.join();
    std::vector<int> next(kSenders, 0);
    int total = 0;
    while (auto msg = rx.try_recv()) {
        // next holds the number due from each sender, so a lost, doubled or swapped message shows
        // up as a mismatch.
        EXPECT_EQ(msg->second, next[static_cast<std::size_t>(msg->first)]++);  // each sender's order kept
        ++total;
    }
    EXPECT_EQ(total, kSenders * kEach);
}

// The receiver is moved into an inner block and destroyed there, with the first message still
// unread. The unique_ptr payload also shows that messages need only be movable.
TEST(Channel, SendingAfterTheReceiverIsGoneFailsQuietly) {
    auto [tx, rx] = make_channel<std::unique_ptr<int>>();
    EXPECT_TRUE(tx.send(std::make_unique<int>(1)));
    { auto gone = std::move(rx); }
    EXPECT_FALSE(tx.send(std::make_unique<int>(2)));
    EXPECT_FALSE(rx.try_recv());  // a moved-from receiver holds nothing
}

TEST(Workers, RunWithLargeStacks) {
    // Asks the running thread for its real stack size. If the query fails the size stays 0, which
    // fails the comparison with kWorkerStackBytes.
    auto stack_size = [] {
        pthread_attr_t attr;
        size_t size = 0;
        if (pthread_getattr_np(pthread_self(), &attr) == 0) {
            pthread_attr_getstacksize(&attr, &size);
            // pthread_getattr_np may allocate memory inside attr, so it has to be released.
            pthread_attr_destroy(&attr);
        }
        return size;
    };
    // A detached thread cannot be joined, so the promise carries its result and fut.get() waits
    // for it.
    std::promise<size_t> detached_size;
    auto fut = detached_size.get_future();
    ASSERT_TRUE(spawn_detached([&] { detached_size.set_value(stack_size()); }));
    EXPECT_GE(fut.get(), kWorkerStackBytes);

    // A plain variable is enough here, because join() makes the worker's write visible before the
    // read.
    size_t joined_size = 0;
    WorkerThread worker;
    ASSERT_TRUE(worker.start([&] { joined_size = stack_size(); }));
    worker.join();
    EXPECT_FALSE(worker.running());
    EXPECT_GE(joined_size, kWorkerStackBytes);
}

TEST(Workers, DeepRecursionFitsTheStack) {
    // About 40 MiB of frames: far beyond the default 8 MiB stack.
    std::atomic<long> reached{0};
    WorkerThread worker;
    ASSERT_TRUE(worker.start([&] {
        struct Deep {
            static long go(long n) {
                // volatile keeps the compiler from dropping the array, so each level really takes
                // about 4000 bytes; 10,000 levels make some 40 million.
                volatile char frame[4000];
                frame[0] = static_cast<char>(n);
                // Adding 1 after the call leaves work for each frame, so this is not a plain tail
                // call. The deepest level returns 0, so the result equals the starting n, 10000.
                return n == 0 ? frame[0] : go(n - 1) + 1;
            }
        };
        reached = Deep::go(10000);
    }));
    worker.join();
    EXPECT_EQ(reached.load(), 10000);
}

TEST(Icon, DecodesTo256SquareWithTransparentCorners) {
    auto icon = decode_png(icon_png_bytes());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width, 256u);
    EXPECT_EQ(icon->height, 256u);
    ASSERT_EQ(icon->pixels.size(), 256u * 256u * 4u);
    // Four bytes per pixel, row by row, with alpha last: (128, 40) lies at (40 * 256 + 128) * 4 +
    // 3 = 41475. The size is asserted first so that these reads stay inside the buffer.
    auto alpha = [&](int x, int y) { return icon->pixels[(static_cast<std::size_t>(y) * 256 + x) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(255, 255), 0);
    EXPECT_EQ(alpha(128, 128), 255);
    EXPECT_EQ(alpha(128, 40), 255);
}

TEST(Icon, BrokenBytesDoNotDecode) {
    auto bytes = icon_png_bytes();
    // A hundred bytes keep the PNG signature and header but cut off what follows, so a valid start
    // must not be enough for the decoder.
    std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + 100);
    EXPECT_FALSE(decode_png(cut));
    EXPECT_FALSE(decode_png({}));
    const unsigned char junk[] = "not a png at all";
    EXPECT_FALSE(decode_png(junk));
}

TEST(Png, WritesWhatItReads) {
    Raster r;
    r.width = 3;
    r.height = 2;
    // Six RGBA pixels with alphas 255, 128, 0, 4, 253 and 255. The nearly transparent {1, 2, 3, 4}
    // would come back changed if the colours were multiplied by alpha on the way, since 1 * 4 /
    // 255 rounds to 0.
    r.pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 1, 2, 3, 4, 250, 251, 252, 253, 9, 8, 7, 255};
    std::string path = testing::TempDir() + "qv_png_roundtrip.png";
    ASSERT_TRUE(write_png(path, r));
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    auto back = decode_png(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3u);
    EXPECT_EQ(back->height, 2u);
    // Transparent pixels may lose their colour; the rest is exact.
    for (std::size_t i = 0; i < r.pixels.size(); i += 4) {
        if (r.pixels[i + 3] == 0) continue;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(back->pixels[i + k], r.pixels[i + k]) << i;
    }
    // 23 bytes for a 3 by 2 image that needs 24: the writer must check the size against the
    // dimensions rather than read past the end.
    Raster bad = r;
    bad.pixels.pop_back();
    EXPECT_FALSE(write_png(path, bad));
}

// Only the exact words "dark" and "light" override the desktop. Any other value follows it: "Dark"
// gives light on a light desktop and dark on a dark one, and "dark " with a trailing space is not
// recognised either.
TEST(Theme, StartThemeFromOptionOrDesktop) {
    struct Case { std::optional<std::string> value; bool desktop; bool dark; };
    const Case cases[] = {
        {"dark", false, true}, {"light", true, false}, {"Dark", false, false}, {"Dark", true, true},
        {"blue", true, true},  {"", false, false},     {std::nullopt, true, true}, {"dark ", false, false},
    };
    for (const Case& c : cases) EXPECT_EQ(settle_theme(c.value, c.desktop), c.dark) << c.value.value_or("(none)");
}

TEST(Theme, DesktopPreferenceFromGtkSettings) {
    std::string dir = testing::TempDir() + "qv_xdg_config";
    std::string gtk3 = dir + "/gtk-3.0";
    ASSERT_EQ(system(("mkdir -p '" + gtk3 + "'").c_str()), 0);
    const char* old_theme = getenv("GTK_THEME");
    // The text is copied because a later setenv or unsetenv may invalidate the pointer from
    // getenv. After that the pointer only tells whether the variable was set at all.
    std::string saved_theme = old_theme ? old_theme : "";
    const char* old_xdg = getenv("XDG_CONFIG_HOME");
    std::string saved_xdg = old_xdg ? old_xdg : "";
    // GTK_THEME outranks the settings file, so it has to be gone while the file cases run.
    unsetenv("GTK_THEME");
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);

    struct Case { const char* ini; bool dark; };
    const Case cases[] = {
        {"[Settings]\ngtk-application-prefer-dark-theme=1\n", true},
        {"[Settings]\ngtk-application-prefer-dark-theme = true\n", true},
        {"[Settings]\ngtk-theme-name=Adwaita-dark\n", true},
        {"[Settings]\ngtk-theme-name=Adwaita\n", false},
        {"[Settings]\ngtk-application-prefer-dark-theme=0\n", false},
    };
    for (const Case& c : cases) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the next line reads it. Opening it again replaces the previous case.
        std::ofstream(gtk3 + "/settings.ini") << c.ini;
        EXPECT_EQ(desktop_prefers_dark(), c.dark) << c.ini;
    }
    // The file still holds the last case, which asks for light, so a dark answer can only come
    // from the variable.
    setenv("GTK_THEME", "Adwaita:dark", 1);
    EXPECT_TRUE(desktop_prefers_dark());
    setenv("GTK_THEME", "Adwaita", 1);
    std::ofstream(gtk3 + "/settings.ini") << "[Settings]\ngtk-application-prefer-dark-theme=1\n";
    EXPECT_FALSE(desktop_prefers_dark());  // an explicit theme wins

    // A variable that was unset is unset again rather than left as an empty string, so later tests
    // see the environment as it was.
    if (old_theme) setenv("GTK_THEME", saved_theme.c_str(), 1); else unsetenv("GTK_THEME");
    if (old_xdg) setenv("XDG_CONFIG_HOME", saved_xdg.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
}

TEST(Repaint, RequestsWithoutAWindowDoNothing) {
    // A default-made handle belongs to no window; the test passes if the request returns without
    // crashing.
    RepaintHandle none;
    none.request();
    SUCCEED();
}

// Keys pressed between two frames reach ImGui in order: a press whose
// meaning ImGui reads from the key state (an editing key, a shortcut) ends
// its frame, and what follows it waits for the next; typed characters and
// their plain or shifted keys go on together.
TEST(KeyTaps, OnePressPerFrameOnlyWhereTheKeyStateMatters) {
    constexpr int kCtrl = 341, kShift = 340, kK = 75, kM = 77, kEnter = 257, kBack = 259, kR = 0, kP = 1;
    // The fields are: whether it is a character, key, scancode, action (0 release, 1 press, 2
    // repeat), modifier bits (1 with Shift, 2 with Ctrl) and codepoint.
    const InputEvent ctrl_down{false, kCtrl, 0, kP, 0, 0}, ctrl_up{false, kCtrl, 0, kR, 0, 0};
    const InputEvent shift_down{false, kShift, 0, kP, 0, 0};
    const InputEvent k_down{false, kK, 0, kP, 2, 0}, k_up{false, kK, 0, kR, 2, 0};
    const InputEvent m_down{false, kM, 0, kP, 0, 0}, m_char{true, 0, 0, 0, 0, 'm'};
    const InputEvent big_m_down{false, kM, 0, kP, 1, 0}, big_m_char{true, 0, 0, 0, 0, 'M'};
    const InputEvent enter_down{false, kEnter, 0, kP, 0, 0}, back_down{false, kBack, 0, kP, 0, 0};
    const InputEvent enter_up{false, kEnter, 0, kR, 0, 0}, back_up{false, kBack, 0, kR, 0, 0};
    const InputEvent esc_down{false, 256, 0, kP, 0, 0}, tab_down{false, 258, 0, kP, 0, 0};
    const InputEvent back_repeat{false, kBack, 0, 2, 0, 0}, m_repeat{false, kM, 0, 2, 0, 0};
    const InputEvent z_down{false, 90, 0, kP, 2, 0}, z_up{false, 90, 0, kR, 2, 0};
    const InputEvent unknown_down{false, -1, 0, kP, 0, 0}, cyrillic_char{true, 0, 0, 0, 0, 0x043C};
    // Short names for the tables below: "75v" is a press of key 75, "75^" its release and "75r" a
    // repeat. A character stands for itself, or for "U" outside ASCII.
    auto name = [](const InputEvent& e) {
        if (e.is_char) return e.codepoint < 128 ? std::string(1, static_cast<char>(e.codepoint)) : std::string("U");
        return std::to_string(e.key) + (e.action == 1 ? "v" : e.action == 2 ? "r" : "^");
    };
    struct Case {
        const char* what;
        std::vector<InputEvent> events;   // all between two frames
        std::vector<std::string> frames;  // what each frame gets, joined by " "
    };
    // An empty string is a frame that gets nothing. Enter, Esc, Tab and the Ctrl shortcuts are
    // followed by such a frame when more events wait; after a Backspace the next event goes out in
    // the very next frame.
    const std::vector<Case> cases = {
        {"a quick Ctrl+K, then typing (held a frame, while the focus moves)",
         {ctrl_down, k_down, k_up, ctrl_up, m_down, m_char}, {"341v 75v", "", "75^ 341^ 77v m"}},
        {"a release of a key seen down earlier", {k_up, ctrl_up}, {"75^ 341^"}},
        {"characters alone", {m_char, m_char}, {"m m"}},
        {"typing keys with their characters", {m_down, m_char, shift_down, big_m_down, big_m_char},
         {"77v m 340v 77v M"}},
        {"a key the layout lends for a letter", {unknown_down, cyrillic_char, unknown_down, cyrillic_char},
         {"-1v U -1v U"}},
        // Enter, Esc and Tab end a box's editing and may give the focus to
        // another box: what follows waits for the frame that box has it.
        {"text, then Enter, then more text", {m_char, enter_down, m_char}, {"m 257v", "", "m"}},
        {"Esc, then typing", {esc_down, m_char, m_char}, {"256v", "", "m m"}},
        {"Tab, then typing", {tab_down, m_char}, {"258v", "", "m"}},
        {"two Backspaces", {back_down, back_down, m_char}, {"259v", "259v", "m"}},
        // A key released and pressed again in one frame would read as held.
        {"two Backspace taps", {back_down, back_up, back_down, back_up, m_char}, {"259v", "259^", "259v", "259^ m"}},
        {"two quick Ctrl+Z", {ctrl_down, z_down, z_up, z_down, z_up, ctrl_up},
         {"341v 90v", "", "90^", "90v", "", "90^ 341^"}},
        {"a tap of each of two keys", {back_down, back_up, enter_down, enter_up}, {"259v", "259^ 257v", "", "257^"}},
        // A held editing key: each repeat is a release and a press.
        {"a held Backspace", {back_down, back_repeat, back_repeat, back_up},
         {"259v", "259^", "259v", "259^", "259v", "259^"}},
        // A held letter repeats by its characters; its repeats change nothing.
        {"a held letter", {m_down, m_char, m_repeat, m_char, m_repeat, m_char}, {"77v m 77r m 77r m"}},
    };
    for (const Case& c : cases) {
        KeyTaps taps;
        std::vector<std::string> frames;
        std::string now;
        for (const InputEvent& e : c.events)
            for (const InputEvent& x : taps.pass(e)) now += (now.empty() ? "" : " ") + name(x);
        // What passed at once makes up the first frame; the loop below then ends frame after
        // frame, and each frame_done returns the events for the next one.
        frames.push_back(now);
        while (taps.waiting()) {
            now.clear();
            for (const InputEvent& e : taps.frame_done()) now += (now.empty() ? "" : " ") + name(e);
            frames.push_back(now);
        }
        EXPECT_EQ(frames, c.frames) << c.what;
        EXPECT_TRUE(taps.frame_done().empty()) << c.what;
        // A closed gate would hold the character back and return nothing, so a size of 1 shows
        // that no state is left over.
        EXPECT_EQ(taps.pass(m_char).size(), 1u) << c.what << ": the gate is open again";
    }
}

// However much waits, nothing overtakes it: a flood of characters behind an
// Enter comes whole and in order once the focus has moved, and a flood of
// editing presses comes one per frame, in order.
TEST(KeyTaps, AFloodIsNeverReorderedAndDrainsByPresses) {
    const InputEvent enter{false, 257, 0, 1, 0, 0};
    KeyTaps taps;
    EXPECT_EQ(taps.pass(enter).size(), 1u);
    // Enter has closed the gate, so each character is queued and pass returns nothing.
    for (unsigned i = 0; i < 10000; ++i) EXPECT_TRUE(taps.pass(InputEvent{true, 0, 0, 0, 0, 'a' + i % 26}).empty());
    EXPECT_TRUE(taps.frame_done().empty()) << "the frame in which the focus moves";
    std::vector<InputEvent> next = taps.frame_done();
    ASSERT_EQ(next.size(), 10000u);
    for (unsigned i = 0; i < next.size(); ++i) ASSERT_EQ(next[i].codepoint, 'a' + i % 26) << i;
    EXPECT_FALSE(taps.waiting());

    KeyTaps presses;
    EXPECT_EQ(presses.pass(enter).size(), 1u);
    // The scancode carries a running number, since the four key codes repeat and could not show
    // the order by themselves.
    for (int i = 0; i < 5000; ++i) EXPECT_TRUE(presses.pass(InputEvent{false, 262 + i % 4, i, 1, 0, 0}).empty());
    EXPECT_TRUE(presses.frame_done().empty()) << "the frame in which the focus moves";
    int frames = 0;
    // i advances inside the check and frames in the loop header. The size is asserted first
    // because got[0] must exist.
    for (int i = 0; presses.waiting(); ++frames) {
        std::vector<InputEvent> got = presses.frame_done();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].scancode, i++);
    }
    EXPECT_EQ(frames, 5000);
}

// This test program links the process id the window program keeps for its
// libraries: it must stay the kernel's, in a forked child too.
TEST(ProcessId, IsTheKernelsBeforeAndAfterFork) {
    // Asked before the fork, so that a kept value already exists for the child to inherit.
    const pid_t parent = ::getpid();
    // The direct system call goes past any getpid the program links and gives the kernel's own
    // answer.
    EXPECT_EQ(parent, static_cast<pid_t>(::syscall(SYS_getpid)));
    EXPECT_EQ(::getpid(), parent);  // asked again, from the kept value
    // A check that failed in the child would not be recorded in the parent, so the child sends its
    // verdict through a pipe.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so it neither runs the remaining tests nor flushes output
    // buffers copied from the parent.
    if (child == 0) {
        const pid_t mine = ::getpid();
        const int right = mine == static_cast<pid_t>(::syscall(SYS_getpid)) && mine != parent ? 1 : 0;
        (void)!::write(fds[1], &right, sizeof right);
        ::_exit(0);
    }
    int right = -1;
    EXPECT_EQ(::read(fds[0], &right, sizeof right), static_cast<ssize_t>(sizeof right));
    ::waitpid(child, nullptr, 0);
    ::close(fds[0]);
    ::close(fds[1]);
    EXPECT_EQ(right, 1) << "the child saw its parent's process id";
    EXPECT_EQ(::getpid(), parent);
}

// Under an address-space limit, the ways a library ends the program when an
// allocation fails inside it (a fault, an assertion) say that memory ran out.
TEST(MemoryLimit, FaultsAndAbortsSaySoUnderALimit) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space; the limit is checked in the plain build";
#endif
    // EXPECT_EXIT runs each block in a child process, so neither the limit nor the signal reaches
    // this program. The limit is the hard one, or 16 TiB if there is none: the test needs a limit
    // in force, not a real shortage. The child must print the message and still die of the
    // original signal.
    for (int sig : {SIGSEGV, SIGBUS, SIGABRT}) {
        SCOPED_TRACE(sig);
        EXPECT_EXIT(
            {
                rlimit limit{};
                ::getrlimit(RLIMIT_AS, &limit);
                limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? (1ull << 44) : limit.rlim_max;
                ::setrlimit(RLIMIT_AS, &limit);
                report_faults_under_memory_limit();
                ::raise(sig);
            },
            ::testing::KilledBySignal(sig), "ran out of memory");
    }
}

// The counterpart: with no limit an abort must leave standard error empty, which "^$" demands. If
// the hard limit is finite the child cannot lift it, so it exits with 3, and the predicate accepts
// that as well.
TEST(MemoryLimit, NoLineWithoutALimit) {
    EXPECT_EXIT(
        {
            rlimit limit{};
            ::getrlimit(RLIMIT_AS, &limit);
            if (limit.rlim_max == RLIM_INFINITY) {
                limit.rlim_cur = RLIM_INFINITY;
                ::setrlimit(RLIMIT_AS, &limit);
            }
            report_faults_under_memory_limit();
            if (limit.rlim_cur != RLIM_INFINITY) std::_Exit(3);
            ::raise(SIGABRT);
        },
        [](int status) { return (WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) || (WIFEXITED(status) && WEXITSTATUS(status) == 3); },
        "^$");
}
