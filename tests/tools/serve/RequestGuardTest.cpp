/*
 * Checks which Host and Origin headers a server bound to a given address and port accepts, and
 * which addresses count as loopback. The guard is built from the bind address and port, and its
 * answers follow from these two. A loopback bind accepts the other loopback names as well, while a
 * bind to a network address does not.
 */
#include <gtest/gtest.h>

#include "tools/serve/RequestGuard.h"

namespace ks {
namespace {

// A null host and an empty one are separate cases: no header at all, and a header without a value.
struct HostCase {
  const char* bind;
  int port;
  const char* host;  // nullptr: no Host header
  bool allowed;
};

TEST(RequestGuard, HostsTheServerAnswersTo) {
  const HostCase cases[] = {
      {"127.0.0.1", 8080, "127.0.0.1:8080", true},
      {"127.0.0.1", 8080, "localhost:8080", true},
      {"127.0.0.1", 8080, "LocalHost:8080", true},
      {"127.0.0.1", 8080, "[::1]:8080", true},
      {"127.0.0.1", 8080, "127.0.0.1", false},  // the port is part of the name unless it is 80
      {"127.0.0.1", 8080, "127.0.0.1:8081", false},
      {"127.0.0.1", 8080, "evil.example:8080", false},
      {"127.0.0.1", 8080, "localhost.evil.example:8080", false},
      {"127.0.0.1", 8080, "", false},
      {"127.0.0.1", 8080, nullptr, false},
      {"127.0.0.1", 80, "localhost", true},
      {"127.0.0.1", 80, "localhost:80", true},
      {"::1", 9000, "[::1]:9000", true},
      {"::1", 9000, "::1:9000", false},
      {"192.168.1.7", 8080, "192.168.1.7:8080", true},
      {"192.168.1.7", 8080, "localhost:8080", false},  // not bound to loopback: localhost is another address
      {"0.0.0.0", 8080, "localhost:8080", true},
  };
  for (const HostCase& c : cases) {
    const RequestGuard guard(c.bind, c.port);
    // The null pointer is turned into an empty optional first, because a std::string must not be
    // built from it.
    const std::optional<std::string> host = c.host ? std::optional<std::string>(c.host) : std::nullopt;
    EXPECT_EQ(guard.hostAllowed(host), c.allowed) << c.bind << ":" << c.port << " Host " << (c.host ? c.host : "-");
  }
}

// A missing Origin is accepted, but one that is present must match in scheme, host and port. The
// text "null" counts as present and is refused.
TEST(RequestGuard, OriginsThatMayPost) {
  const RequestGuard guard("127.0.0.1", 8080);
  EXPECT_TRUE(guard.originAllowed(std::nullopt));
  EXPECT_TRUE(guard.originAllowed("http://127.0.0.1:8080"));
  EXPECT_TRUE(guard.originAllowed("http://localhost:8080"));
  EXPECT_FALSE(guard.originAllowed("https://127.0.0.1:8080"));
  EXPECT_FALSE(guard.originAllowed("http://evil.example"));
  EXPECT_FALSE(guard.originAllowed("http://127.0.0.1:8080.evil.example"));
  EXPECT_FALSE(guard.originAllowed("null"));
  EXPECT_FALSE(guard.originAllowed(""));
}

TEST(RequestGuard, LoopbackAddresses) {
  for (const char* address : {"127.0.0.1", "127.3.4.5", "::1", "localhost"}) EXPECT_TRUE(isLoopbackAddress(address));
  for (const char* address : {"0.0.0.0", "::", "192.168.1.7", "10.0.0.1", "128.0.0.1"})
    EXPECT_FALSE(isLoopbackAddress(address)) << address;
}

}  // namespace
}  // namespace ks
