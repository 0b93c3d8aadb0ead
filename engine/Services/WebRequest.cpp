/*
 * Completes each request in one step on the main thread: Send queues Finish, which reads a file,
 * asks the responder or reports a connection error, and then calls Complete. One responder serves
 * all requests and is looked up in Finish, so swapping it after Send still changes the answer.
 */
#include "engine/Services/WebRequest.h"

#include "engine/Services/FileAccess.h"
#include "engine/Services/MainThreadQueue.h"

namespace engine {

namespace {

WebRequest::Responder& CurrentResponder() {
  static WebRequest::Responder r;
  return r;
}

constexpr std::string_view kFileScheme = "file://";

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return std::make_shared<WebRequest>(std::move(url)); }

std::shared_ptr<WebRequest> WebRequest::Send() {
  auto self = shared_from_this();
  // A repeated Send queues nothing, so Finish runs at most once.
  if (sent_) return self;
  sent_ = true;
  MainThreadQueue::EnsureRegistered();
  // Weak, so a request released before its turn is dropped without completing.
  std::weak_ptr<WebRequest> weak = self;
  MainThreadQueue::Post([weak] {
    if (auto r = weak.lock()) r->Finish();
  });
  return self;
}

void WebRequest::Finish() {
  if (url_.rfind(kFileScheme, 0) == 0) {
    std::string path = url_.substr(kFileScheme.size());
    if (FileAccess::ReadAllText(path, text_)) {
      result_ = Result::Success;
      responseCode_ = 200;
    } else {
      result_ = Result::ConnectionError;
      error_ = "Cannot open file: " + path;
    }
  } else if (auto& responder = CurrentResponder(); responder) {
    if (auto response = responder(url_)) {
      responseCode_ = response->ResponseCode;
      // A 404 becomes ProtocolError with "HTTP/1.1 404" and its body is not kept; codes below 400
      // count as success.
      if (responseCode_ >= 400) {
        result_ = Result::ProtocolError;
        error_ = "HTTP/1.1 " + std::to_string(responseCode_);
      } else {
        result_ = Result::Success;
        text_ = std::move(response->Text);
      }
    } else {
      result_ = Result::ConnectionError;
      error_ = "Cannot connect to destination host";
    }
  } else {
    result_ = Result::ConnectionError;
    error_ = "Cannot connect to destination host";
  }
  Complete();
}

void WebRequest::Dispose() { text_.clear(); }

void WebRequest::SetResponder(Responder responder) { CurrentResponder() = std::move(responder); }

void WebRequest::Reset() { CurrentResponder() = nullptr; }

}  // namespace engine
