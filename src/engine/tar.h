// Storage for the tableaux and the large tables read at random. A large
// tableau is most of a run's memory, and where the system allows it is mapped
// with its pages committed at once: taking a page fault on the first touch of
// every page costs about as much as the rest of setting the tableau up. A
// table read at random also misses the address cache on every read unless
// its pages are huge.
#ifndef LOSSLESS_ENGINE_TAR_H_
#define LOSSLESS_ENGINE_TAR_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

// The bytes of memory the process can still have: the least of the system's
// available memory, what the memory control groups it is in leave (cgroup v2
// memory.max, v1 memory.limit_in_bytes, less what each group uses), and what
// its address-space and data limits leave; in the page, what its heap can
// still grow to, up to its maximum.
size_t Szabad();

// Whether `bajt` more bytes of memory are there to be had now. Where the
// system overcommits, an allocation succeeds and the process is killed later,
// when the pages are touched; asking first turns that into std::bad_alloc.
// 64 bits whatever size_t is: the page's 32 would wrap a large tableau's
// bytes round to a size that fits.
bool Elfer(uint64_t bajt);

// Keeps the process within Szabad(): where the system overcommits, the kernel
// then refuses an allocation beyond it, so that every allocation, the many
// small ones too, fails as std::bad_alloc instead of the process being killed
// when it touches the pages. Only ever lowers a limit.
void Keretez();

// Gives the pages of the heap's freed memory back to the system. A large
// tableau is mapped apart from the heap, so the freed tables it follows would
// otherwise stay the process's own beside it and count in its peak.
void Visszaad();

#ifdef __linux__
// MADV_POPULATE_WRITE (Linux 5.14) commits the pages at once; older kernels
// refuse it, and the pages come on first touch.
#ifdef MADV_POPULATE_WRITE
constexpr int kMadvPopulateWrite = MADV_POPULATE_WRITE;
#else
constexpr int kMadvPopulateWrite = 23;
#endif
#endif

template <typename T>
struct tipFoglalo {
  using value_type = T;

  tipFoglalo() = default;
  template <typename U>
  tipFoglalo(const tipFoglalo<U>&) {}

  T* allocate(size_t db) {
#ifdef __linux__
    if (Nagy(db)) {
      if (!Elfer(db * sizeof(T))) throw std::bad_alloc();
      // Huge pages, where the system has them, make the faults 512 times
      // fewer, and a fault costs most where the machine is virtual.
      void* p = mmap(nullptr, db * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                     -1, 0);
      if (p == MAP_FAILED) throw std::bad_alloc();
      madvise(p, db * sizeof(T), MADV_HUGEPAGE);
      madvise(p, db * sizeof(T), kMadvPopulateWrite);
      return static_cast<T*>(p);
    }
#endif
    return std::allocator<T>().allocate(db);
  }

  // A tableau made to be filled at once is not cleared first.
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }

  void deallocate(T* p, size_t db) {
#ifdef __linux__
    if (Nagy(db)) {
      munmap(p, db * sizeof(T));
      return;
    }
#endif
    std::allocator<T>().deallocate(p, db);
  }

  friend bool operator==(const tipFoglalo&, const tipFoglalo&) { return true; }
  friend bool operator!=(const tipFoglalo&, const tipFoglalo&) { return false; }

 private:
  static bool Nagy(size_t db) { return db >= (size_t{1} << 20) / sizeof(T); }
};

#endif  // LOSSLESS_ENGINE_TAR_H_
