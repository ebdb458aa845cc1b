#pragma once

// How the design program and its fetch helper talk. The helper is started with
//   [--limit BYTES] [--ca-file PEM] [--loopback-only] -- URL
// and writes the body of the final answer to its standard output, nothing else. Its standard
// error carries the lines below (anything else there is the Qt library's own chatter):
//   "@fetch address URL"   a request to URL starts (the first and each redirection)
//   "@fetch total BYTES"   the size the server announces
//   "@fetch ssl TEXT"      one certificate or TLS problem; the transfer ends with it
//   "@fetch end KIND TEXT" the last line; the exit code is 0 for "done" alone
// The helper ends when its standard input closes, so it never outlives the program.
namespace FetchProtocol {
constexpr const char *Program = "VN48ForgeFetch";
constexpr const char *Prefix = "@fetch ";
constexpr const char *Address = "address";
constexpr const char *Total = "total";
constexpr const char *Ssl = "ssl";
constexpr const char *End = "end";
// The kinds of "end".
constexpr const char *Done = "done";
constexpr const char *Refused = "refused";         // no connection is allowed to the address
constexpr const char *Overdue = "overdue";         // no answer within the deadline
constexpr const char *Unreachable = "unreachable"; // the server was never reached (TEXT says why)
constexpr const char *Failed = "failed";           // the server answered with an error (TEXT)
constexpr const char *Redirects = "redirects";     // more redirections than allowed
constexpr const char *Insecure = "insecure";       // a redirection to a non-https address (TEXT)
constexpr const char *TooLarge = "toolarge";       // more bytes than the limit
constexpr const char *SslFailed = "sslfailed";     // after the "ssl" lines

constexpr int MaxRedirects = 5;
// A server that has not finished its secure handshake by then counts as unreachable.
constexpr int AnswerDeadlineMs = 6000;
} // namespace FetchProtocol
