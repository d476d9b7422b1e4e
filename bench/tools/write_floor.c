/* The least an unattended run that corrects a file in place and writes its output can do:
 * read the file whole, then twice write its bytes to a temporary file beside the target,
 * force them to disk and rename the temporary file into place. The whole runs are timed
 * against it.
 * Usage: write_floor FILE TARGET1 TARGET2 */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

static int fail(const char *what, const char *name) {
  perror(name);
  fprintf(stderr, "write_floor: %s failed\n", what);
  return 1;
}

int main(int argc, char **argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: write_floor FILE TARGET1 TARGET2\n");
    return 1;
  }
  int in = open(argv[1], O_RDONLY);
  struct stat st;
  if (in < 0 || fstat(in, &st) != 0) return fail("open", argv[1]);
  char *bytes = malloc((size_t)st.st_size + 1);
  size_t size = 0;
  for (ssize_t got; (got = read(in, bytes + size, (size_t)st.st_size + 1 - size)) > 0;) size += (size_t)got;
  close(in);
  for (int k = 2; k <= 3; ++k) {
    char temp[4096];
    snprintf(temp, sizeof temp, "%s.tmp", argv[k]);
    int out = open(temp, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0) return fail("create", temp);
    for (size_t done = 0; done < size;) {
      ssize_t put = write(out, bytes + done, size - done);
      if (put <= 0) return fail("write", temp);
      done += (size_t)put;
    }
    if (fsync(out) != 0 || close(out) != 0) return fail("fsync", temp);
    if (rename(temp, argv[k]) != 0) return fail("rename", argv[k]);
  }
  free(bytes);
  return 0;
}
