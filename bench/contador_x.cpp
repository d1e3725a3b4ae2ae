// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// Counts what a process asks of the X server through libxcb: requests sent,
// replies waited for (each one a round trip, unless the reply had already
// come), explicit flushes and the bytes written. Loaded with LD_PRELOAD;
// bench_auto reads the counts through contador_x_leer(), found with dlsym,
// and loads this library into itself when asked for its breakdown.
#include <cstdint>
#include <dlfcn.h>
#include <sys/types.h>
#include <sys/uio.h>

extern "C" {

typedef struct xcb_connection_t xcb_connection_t;
typedef struct xcb_generic_error_t xcb_generic_error_t;
typedef struct {
    unsigned int sequence;
} xcb_void_cookie_t;
typedef struct xcb_protocol_request_t xcb_protocol_request_t;

struct contador_x {
    std::uint64_t peticiones;
    std::uint64_t esperas;
    std::uint64_t vaciados;
    std::uint64_t bytes; // written to any socket or file with writev: libxcb's way out
};

static contador_x cuenta;
// A wait inside another (a request check that syncs) is one round trip.
static __thread int esperando;

const contador_x* contador_x_leer() { return &cuenta; }

// The real function, the next one after this library in the lookup order.
#define SIGUIENTE(nombre)                                                                          \
    static const auto real = reinterpret_cast<decltype(&nombre)>(dlsym(RTLD_NEXT, #nombre))

unsigned int xcb_send_request(xcb_connection_t* c, int flags, struct iovec* v,
                              const xcb_protocol_request_t* r);
unsigned int xcb_send_request(xcb_connection_t* c, int flags, struct iovec* v,
                              const xcb_protocol_request_t* r) {
    SIGUIENTE(xcb_send_request);
    ++cuenta.peticiones;
    return real(c, flags, v, r);
}

std::uint64_t xcb_send_request64(xcb_connection_t* c, int flags, struct iovec* v,
                                 const xcb_protocol_request_t* r);
std::uint64_t xcb_send_request64(xcb_connection_t* c, int flags, struct iovec* v,
                                 const xcb_protocol_request_t* r) {
    SIGUIENTE(xcb_send_request64);
    ++cuenta.peticiones;
    return real(c, flags, v, r);
}

unsigned int xcb_send_request_with_fds(xcb_connection_t* c, int flags, struct iovec* v,
                                       const xcb_protocol_request_t* r, unsigned int n, int* fds);
unsigned int xcb_send_request_with_fds(xcb_connection_t* c, int flags, struct iovec* v,
                                       const xcb_protocol_request_t* r, unsigned int n, int* fds) {
    SIGUIENTE(xcb_send_request_with_fds);
    ++cuenta.peticiones;
    return real(c, flags, v, r, n, fds);
}

std::uint64_t xcb_send_request_with_fds64(xcb_connection_t* c, int flags, struct iovec* v,
                                          const xcb_protocol_request_t* r, unsigned int n,
                                          int* fds);
std::uint64_t xcb_send_request_with_fds64(xcb_connection_t* c, int flags, struct iovec* v,
                                          const xcb_protocol_request_t* r, unsigned int n,
                                          int* fds) {
    SIGUIENTE(xcb_send_request_with_fds64);
    ++cuenta.peticiones;
    return real(c, flags, v, r, n, fds);
}

void* xcb_wait_for_reply(xcb_connection_t* c, unsigned int request, xcb_generic_error_t** e);
void* xcb_wait_for_reply(xcb_connection_t* c, unsigned int request, xcb_generic_error_t** e) {
    SIGUIENTE(xcb_wait_for_reply);
    if (!esperando++)
        ++cuenta.esperas;
    void* r = real(c, request, e);
    --esperando;
    return r;
}

void* xcb_wait_for_reply64(xcb_connection_t* c, uint64_t request, xcb_generic_error_t** e);
void* xcb_wait_for_reply64(xcb_connection_t* c, uint64_t request, xcb_generic_error_t** e) {
    SIGUIENTE(xcb_wait_for_reply64);
    if (!esperando++)
        ++cuenta.esperas;
    void* r = real(c, request, e);
    --esperando;
    return r;
}

xcb_generic_error_t* xcb_request_check(xcb_connection_t* c, xcb_void_cookie_t cookie);
xcb_generic_error_t* xcb_request_check(xcb_connection_t* c, xcb_void_cookie_t cookie) {
    SIGUIENTE(xcb_request_check);
    if (!esperando++)
        ++cuenta.esperas;
    xcb_generic_error_t* r = real(c, cookie);
    --esperando;
    return r;
}

ssize_t writev(int fd, const struct iovec* v, int n);
ssize_t writev(int fd, const struct iovec* v, int n) {
    SIGUIENTE(writev);
    const ssize_t r = real(fd, v, n);
    if (r > 0)
        cuenta.bytes += static_cast<uint64_t>(r);
    return r;
}

int xcb_flush(xcb_connection_t* c);
int xcb_flush(xcb_connection_t* c) {
    SIGUIENTE(xcb_flush);
    ++cuenta.vaciados;
    return real(c);
}
}
