// Keeps the game library non-empty until its first classes exist.
namespace duskhollow {
const char* versionText() { return "0.1.0"; }
}
