#pragma once
// Descriptors closed on a thread of their own. The last descriptor of a file whose name is gone
// (renamed over or removed) frees the file's blocks when it is closed, which costs more than the
// rename or the removal itself; a caller that holds such a file open across the rename hands the
// descriptor over here, and the freeing is done off the caller's thread.

namespace quiverly {

// Closes the descriptors soon, on the closing thread (started at the first call). Negative ones
// are ignored.
void CloseLater(const int* fds, int count);
inline void CloseLater(int fd) { CloseLater(&fd, 1); }

// Returns once every descriptor handed over so far is closed.
void WaitForLateCloses();

// The descriptors of one step, handed over together when it ends, also when it ends with an
// exception.
class LateCloses {
 public:
  LateCloses() = default;
  ~LateCloses();
  LateCloses(const LateCloses&) = delete;
  LateCloses& operator=(const LateCloses&) = delete;

  // Keeps the file of the path (not followed when it is a link) open until the step ends, so that
  // renaming over it or removing it does not free it on this thread. Nothing when it is not there.
  void Hold(const char* path);

 private:
  int fds_[4] = {-1, -1, -1, -1};
  int count_ = 0;
};

}  // namespace quiverly
