/* Starts a program and reports the milliseconds until a pixel of its window, found by the
 * start of its title, shows the expected colour: the moment its first picture is drawn.
 * One X connection polls every 0.2 ms, so the measurement costs no process per poll.
 * Usage: first_picture TITLE-PREFIX DX DY RRGGBB PROGRAM [ARGS...] */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int IgnoreErrors(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0; /* a window may vanish between listing and reading it */
}

/* A top-level window (or its first child level, for reparenting window managers) whose
 * title starts with the prefix, or 0. */
static Window FindWindow(Display* d, Window w, const char* prefix, int depth) {
  char* name = NULL;
  if (XFetchName(d, w, &name) && name) {
    int match = strncmp(name, prefix, strlen(prefix)) == 0;
    XFree(name);
    if (match) return w;
  }
  if (depth == 0) return 0;
  Window root, parent, *children = NULL;
  unsigned int n = 0;
  Window found = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &n)) {
    for (unsigned int i = 0; i < n && !found; ++i) {
      XWindowAttributes a;
      if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable) {
        found = FindWindow(d, children[i], prefix, depth - 1);
      }
    }
    if (children) XFree(children);
  }
  return found;
}

int main(int argc, char** argv) {
  if (argc < 6) {
    fprintf(stderr, "usage: first_picture TITLE-PREFIX DX DY RRGGBB PROGRAM [ARGS...]\n");
    return 2;
  }
  const char* prefix = argv[1];
  const int dx = atoi(argv[2]), dy = atoi(argv[3]);
  const unsigned long want = strtoul(argv[4], NULL, 16);
  Display* d = XOpenDisplay(NULL);
  for (int tries = 0; !d && tries < 50; ++tries) { /* a server just started may lag */
    usleep(100000);
    d = XOpenDisplay(NULL);
  }
  if (!d) {
    fprintf(stderr, "first_picture: no X display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
  Window root = DefaultRootWindow(d);

  const double start = Now();
  pid_t child = fork();
  if (child == 0) {
    execvp(argv[5], argv + 5);
    _exit(127);
  }
  int result = 1;
  while (Now() - start < 20000) {
    Window w = FindWindow(d, root, prefix, 2);
    if (w) {
      int x, y;
      Window ignored;
      if (XTranslateCoordinates(d, w, root, dx, dy, &x, &y, &ignored)) {
        XImage* image = XGetImage(d, root, x, y, 1, 1, AllPlanes, ZPixmap);
        if (image) {
          unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
          XDestroyImage(image);
          if (pixel == want) {
            printf("%.1f\n", Now() - start);
            result = 0;
            break;
          }
        }
      }
    }
    usleep(200);
  }
  kill(child, SIGTERM);
  waitpid(child, NULL, 0);
  XCloseDisplay(d);
  if (result) fprintf(stderr, "first_picture: no picture within 20 s\n");
  return result;
}
