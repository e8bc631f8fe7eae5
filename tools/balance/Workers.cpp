/*
 * Runs each job in a forked child and gathers the results as text lines through pipes, one pipe
 * per child. playAll hands waiting jobs to free worker slots, polls the read ends of the running
 * games, and lets collect gather output until a pipe closes, which frees the slot for the next
 * job. Results are stored by job index, so the order in which games finish doesn't matter. A child
 * reports failure through its exit code, which howItEnded turns into words for standard error.
 */
#include "Workers.h"

#include "Strategy.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// What a game opens from its working directory.
const char *const GAME_DATA[] = {"sprites", "sounds", "zv-font.ttf"};

// One working directory for each worker under a temporary one, removed at the end.
class WorkDirectories {
public:
  WorkDirectories(int count, const std::string &dataDirectory) {
    // mkdtemp replaces the XXXXXX in place, so pattern holds the real directory name once it
    // succeeds. Until then base stays empty, which ready() and the destructor take as nothing
    // made.
    std::string pattern = (fs::temp_directory_path(error) / "zv-balance-XXXXXX").string();
    if (error || !mkdtemp(pattern.data())) {
      std::fprintf(stderr, "balance: no working directory could be made: %s\n",
                   std::strerror(errno));
      return;
    }
    base = pattern;
    for (int i = 0; i < count && !error; ++i) {
      const fs::path slot = fs::path(base) / std::to_string(i);
      fs::create_directory(slot, error);
      // The link targets are made absolute because a relative one would be resolved from the slot
      // directory, not from where balance was started.
      for (const char *name : GAME_DATA)
        if (!error)
          fs::create_symlink(fs::absolute(fs::path(dataDirectory) / name), slot / name, error);
      slots.push_back(slot.string());
    }
    if (error)
      std::fprintf(stderr, "balance: the working directories under %s could not be made: %s\n",
                   base.c_str(), error.message().c_str());
  }
  ~WorkDirectories() {
    // remove_all deletes the links themselves and doesn't follow them, so the game's data stays.
    if (!base.empty())
      fs::remove_all(base, error);
  }
  // A copy would delete the same tree a second time, perhaps while games still use it.
  WorkDirectories(const WorkDirectories &) = delete;
  WorkDirectories &operator=(const WorkDirectories &) = delete;

  bool ready() const { return !base.empty() && !error; }
  const std::string &slot(int i) const { return slots[static_cast<size_t>(i)]; }

private:
  // Shared by all the filesystem calls. The constructor stops at the first failure, so a later
  // success can't clear it before ready() looks.
  std::error_code error;
  std::string base;
  std::vector<std::string> slots;
};

struct Running {
  size_t job;
  int slot;
  pid_t pid;
  int output; // the read end of the pipe the game's line comes through
  std::string line;
};

// How a game's process tells what kept it from a result.
enum ChildFailure {
  // Counts up from 3, so NO_MONEY_SHOWN is 6. Zero is left to mean that the whole line was
  // written.
  NO_DIRECTORY = 3,
  NOT_WRITTEN,
  NEVER_BEGAN,
  NO_MONEY_SHOWN,
};

// The child's side: one game in the worker's directory, its line down the pipe.
[[noreturn]] void playInChild(const Job &job, const std::string &directory, const GameRules &rules,
                              int output) {
  // Leaves through _exit on every path, so the exit handlers and output buffers inherited from the
  // parent are not run or flushed here.
  if (chdir(directory.c_str()) != 0)
    _exit(NO_DIRECTORY);
  PlayedGame game;
  game.strategy = job.strategy->name;
  game.seed = job.seed;
  game.result = playGame(*job.strategy, job.seed, rules);
  if (!game.result.began)
    _exit(NEVER_BEGAN);
  if (game.result.money < 0)
    _exit(NO_MONEY_SHOWN);
  const std::string line = gameLine(game) + "\n";
  const bool written = write(output, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  _exit(written ? 0 : NOT_WRITTEN);
}

// Fills running only on success. On failure both pipe ends are closed again and the job can be
// tried later.
bool start(const std::vector<Job> &jobs, size_t job, int slot, const std::string &directory,
           const GameRules &rules, Running &running) {
  int ends[2];
  if (pipe(ends) != 0) {
    std::perror("balance: pipe");
    return false;
  }
  // Nothing buffered here may be written twice, once by the child.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("balance: fork");
    close(ends[0]);
    close(ends[1]);
    return false;
  }
  if (pid == 0) {
    close(ends[0]);
    playInChild(jobs[job], directory, rules, ends[1]);
  }
  // The parent must drop its write end, or the pipe would never report its end. Doing so before
  // the next fork also keeps later children from holding it open.
  close(ends[1]);
  running = {job, slot, pid, ends[0], {}};
  return true;
}

std::string howItEnded(int status) {
  if (WIFSIGNALED(status))
    return std::string("killed by signal ") + std::to_string(WTERMSIG(status)) + " (" +
           strsignal(WTERMSIG(status)) + ")";
  // An exit code of 0 gets here when the child ended well but its line could not be read back.
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 0)
    return "no result";
  switch (WEXITSTATUS(status)) {
  case NO_DIRECTORY:
    return "its working directory was gone";
  case NOT_WRITTEN:
    return "its result could not be sent";
  case NEVER_BEGAN:
    return "the game never began";
  case NO_MONEY_SHOWN:
    return "its last frame shows no money";
  default:
    return "exit code " + std::to_string(WEXITSTATUS(status));
  }
}

// Reads what a game sent; true once its pipe is closed and the process has ended.
bool collect(Running &running, const Job &job, std::vector<PlayedGame> &results,
             std::vector<bool> &done, int &failed) {
  char buffer[512];
  // One read per wake-up, since poll has promised only that one won't block. A line may arrive in
  // pieces; zero bytes mean the child's end is closed.
  const ssize_t got = read(running.output, buffer, sizeof buffer);
  if (got > 0) {
    running.line.append(buffer, static_cast<size_t>(got));
    return false;
  }
  if (got < 0 && errno == EINTR)
    return false;
  close(running.output);
  int status = 0;
  // Reaps the child so it doesn't linger as a zombie, trying again when a signal interrupts the
  // wait.
  while (waitpid(running.pid, &status, 0) < 0 && errno == EINTR) {
  }
  PlayedGame game;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && readGameLine(running.line, game)) {
    results[running.job] = game;
    done[running.job] = true;
  } else {
    ++failed;
    std::fprintf(stderr,
                 "balance: the game of %s with seed %llu failed: %s; play it alone with "
                 "balance --play %s %llu\n",
                 job.strategy->name, static_cast<unsigned long long>(job.seed),
                 howItEnded(status).c_str(), job.strategy->name,
                 static_cast<unsigned long long>(job.seed));
  }
  return true;
}

} // namespace

int availableCores() {
  // The affinity mask comes first because it honours limits set on this process: pinned to 4 of 16
  // cores, it gives 4. The count of online processors is only the fallback, and 1 the last resort.
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0)
    return CPU_COUNT(&cores);
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(online) : 1;
}

bool playAll(const std::vector<Job> &jobs, int workers, const std::string &dataDirectory,
             const GameRules &rules, std::vector<PlayedGame> &played, int &failed) {
  const WorkDirectories directories(workers, dataDirectory);
  if (!directories.ready())
    return false;
  std::vector<PlayedGame> results(jobs.size());
  std::vector<bool> done(jobs.size(), false);
  std::vector<Running> running;
  std::vector<int> freeSlots;
  // Filled from high to low because slots are taken from the back: with 3 workers the list is 2,
  // 1, 0 and slot 0 goes first.
  for (int i = workers - 1; i >= 0; --i)
    freeSlots.push_back(i);
  failed = 0;
  size_t next = 0;
  while (next < jobs.size() || !running.empty()) {
    while (next < jobs.size() && !freeSlots.empty()) {
      Running started;
      if (!start(jobs, next, freeSlots.back(), directories.slot(freeSlots.back()), rules,
                 started)) {
        if (running.empty())
          return false; // not even one game can start
        // next has not moved, so the same job is tried again after the running games have been
        // polled.
        break;
      }
      freeSlots.pop_back();
      running.push_back(started);
      ++next;
    }
    // Built anew each round so that waiting[i] belongs to running[i].
    std::vector<pollfd> waiting;
    waiting.reserve(running.size());
    for (const Running &game : running)
      waiting.push_back({game.output, POLLIN, 0});
    if (poll(waiting.data(), waiting.size(), -1) < 0 && errno != EINTR) {
      std::perror("balance: poll");
      return false;
    }
    // Goes backwards so that erasing entry i shifts only entries already handled, and the lower
    // indexes still match waiting. After an interrupted poll every revents is still 0 and nothing
    // is read.
    for (size_t i = running.size(); i-- > 0;) {
      if (waiting[i].revents == 0)
        continue;
      if (collect(running[i], jobs[running[i].job], results, done, failed)) {
        freeSlots.push_back(running[i].slot);
        running.erase(running.begin() + static_cast<long>(i));
      }
    }
  }
  played.clear();
  for (size_t i = 0; i < jobs.size(); ++i)
    if (done[i])
      played.push_back(results[i]);
  return true;
}
