#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Core/Routine.h"

namespace engine {

// Stand-in for the engine's web GET request. "file://" URLs read the local file; other
// URLs are answered by a responder that tests install, and fail as unreachable otherwise.
// A request always completes on a later frame, never inside Send.
class WebRequest final : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError };

  // What a responder answers for a URL; nullopt = the host cannot be reached.
  struct Response {
    long ResponseCode = 200;
    std::string Text;
  };
  using Responder = std::function<std::optional<Response>(const std::string& url)>;

  static std::shared_ptr<WebRequest> Get(std::string url);
  // Starts the request (main thread); returns itself for `co_await WaitForOperation(...)`.
  std::shared_ptr<WebRequest> Send();

  const std::string& Url() const { return url_; }
  Result GetResult() const { return result_; }
  // Empty on success.
  const std::string& Error() const { return error_; }
  // The downloaded text (empty until success).
  const std::string& Text() const { return text_; }
  long ResponseCode() const { return responseCode_; }
  // Releases the request; nothing is held after this.
  void Dispose();

  static void SetResponder(Responder responder);
  static void Reset();

  explicit WebRequest(std::string url) : url_(std::move(url)) {}

 private:
  void Finish();
  std::string url_;
  Result result_ = Result::InProgress;
  std::string error_;
  std::string text_;
  long responseCode_ = 0;
  bool sent_ = false;
};

}  // namespace engine
