#include "platform/desktop/web/PageSandbox.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

namespace platform::desktop {
namespace {

#if defined(__x86_64__)
constexpr std::uint32_t ARCHITECTURE = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t ARCHITECTURE = AUDIT_ARCH_AARCH64;
#else
constexpr std::uint32_t ARCHITECTURE = 0;
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers reserve terabytes of shadow memory at the start, which no bound on data leaves room for.
constexpr bool BOUNDS_MEMORY = false;
/// They tell whether memory may be read by writing it into a pipe of their own.
constexpr std::array<long, 1> CHECKS_NEED{__NR_pipe2};
#else
constexpr bool BOUNDS_MEMORY = true;
constexpr std::array<long, 0> CHECKS_NEED{};
#endif

/// What the engine, the C library and the allocator call once the fonts and the picture decoders are loaded.
constexpr auto ALLOWED = std::to_array<long>({
    __NR_read,        __NR_write,           __NR_readv,         __NR_writev,         __NR_close,
    __NR_fstat,       __NR_lseek,           __NR_brk,           __NR_munmap,         __NR_mremap,
    __NR_madvise,     __NR_futex,           __NR_rt_sigreturn,  __NR_rt_sigprocmask, __NR_sigaltstack,
    __NR_getpid,      __NR_gettid,          __NR_clock_gettime, __NR_gettimeofday,   __NR_getrandom,
    __NR_sched_yield, __NR_restart_syscall, __NR_exit,          __NR_exit_group,
});

/// The C library asks for the state of an open file by a path that is empty, which the kernel's filter cannot
/// see: the call is handed to `lookAtOpenFile`, which can.
constexpr long LOOKS_AT_FILES = __NR_newfstatat;

/// Taking memory is allowed, but not memory that runs code: nothing is loaded from here on.
constexpr auto WITHOUT_RUNNING = std::to_array<long>({__NR_mmap, __NR_mprotect});

/// Stands in for the call that was handed over: the state of a file that the process has open, and of no
/// file by its path, which would tell whether that file is there.
void lookAtOpenFile(int /*signal*/, siginfo_t* info, void* context) {
    const int saved = errno;
#if defined(__x86_64__)
    greg_t* const registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    const long file = registers[REG_RDI];
    const auto* path = reinterpret_cast<const char*>(registers[REG_RSI]);
    const long state = registers[REG_RDX];
    const long flags = registers[REG_R10];
    greg_t& result = registers[REG_RAX];
#elif defined(__aarch64__)
    auto* const registers = static_cast<ucontext_t*>(context)->uc_mcontext.regs;
    const long file = static_cast<long>(registers[0]);
    const auto* path = reinterpret_cast<const char*>(registers[1]);
    const long state = static_cast<long>(registers[2]);
    const long flags = static_cast<long>(registers[3]);
    auto& result = registers[0];
#endif
#if defined(__x86_64__) || defined(__aarch64__)
    if (info->si_syscall == LOOKS_AT_FILES && path && *path == '\0' && (flags & AT_EMPTY_PATH) != 0 &&
        file >= 0)
        result = syscall(__NR_fstat, file, state) == 0 ? 0 : -errno;
    else
        result = -EPERM;
#endif
    errno = saved;
}

using Program = std::vector<sock_filter>;

void statement(Program& program, std::uint16_t code, std::uint32_t value) {
    program.push_back(BPF_STMT(code, value));
}

/// Goes on to the next instruction if the accumulator is `value`, or skips `skip` instructions.
void unlessEqual(Program& program, std::uint32_t value, std::uint8_t skip) {
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, value, 0, skip));
}

Program filter() {
    constexpr std::uint32_t REFUSE = SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA);
    Program program;
    statement(program, BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch));
    unlessEqual(program, ARCHITECTURE, 1);
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JA, 1, 0, 0));
    statement(program, BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS);
    statement(program, BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr));
#if defined(__x86_64__)
    // The x32 numbers name the same calls again.
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, __X32_SYSCALL_BIT, 0, 1));
    statement(program, BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS);
#endif
    for (const auto& calls : {std::span<const long>(ALLOWED), std::span<const long>(CHECKS_NEED)}) {
        for (const long call : calls) {
            unlessEqual(program, static_cast<std::uint32_t>(call), 1);
            statement(program, BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
        }
    }
    unlessEqual(program, static_cast<std::uint32_t>(LOOKS_AT_FILES), 1);
    statement(program, BPF_RET | BPF_K, SECCOMP_RET_TRAP);
    for (const long call : WITHOUT_RUNNING) {
        unlessEqual(program, static_cast<std::uint32_t>(call), 4);
        statement(program, BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2]));
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, PROT_EXEC, 0, 1));
        statement(program, BPF_RET | BPF_K, REFUSE);
        statement(program, BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
    }
    statement(program, BPF_RET | BPF_K, REFUSE);
    return program;
}

void limit(int resource, rlim_t most) {
    const rlimit bound{most, most};
    if (setrlimit(resource, &bound) != 0)
        throw std::runtime_error("The page process cannot be bounded");
}

} // namespace

void limitPageProcess(std::size_t memory, int seconds) {
    if (BOUNDS_MEMORY)
        limit(RLIMIT_DATA, memory);
    // The hard bound ends the process a second after the soft one has asked it to end.
    const rlimit time{static_cast<rlim_t>(seconds), static_cast<rlim_t>(seconds) + 1};
    if (setrlimit(RLIMIT_CPU, &time) != 0)
        throw std::runtime_error("The page process cannot be bounded");
    limit(RLIMIT_CORE, 0);
}

void enterSandbox() {
    if (ARCHITECTURE == 0)
        throw std::runtime_error("Pages are not laid out on this kind of processor");
    // Only now: loading the fonts may have written their cache. A write to a file past the bound then fails,
    // rather than ending the program, as it would where the game's standard error is a file.
    limit(RLIMIT_FSIZE, 0);
    if (signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
        throw std::runtime_error("The page process cannot be bounded");
    struct sigaction handing {};
    handing.sa_sigaction = lookAtOpenFile;
    handing.sa_flags = SA_SIGINFO;
    sigemptyset(&handing.sa_mask);
    if (sigaction(SIGSYS, &handing, nullptr) != 0)
        throw std::runtime_error("The page process cannot be shut in");
    Program program = filter();
    const sock_fprog fprog{static_cast<unsigned short>(program.size()), program.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, 0, &fprog) != 0)
        throw std::runtime_error("The page process cannot be shut in");
}

} // namespace platform::desktop
