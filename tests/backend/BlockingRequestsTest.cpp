// The transport's two blocking helpers, which tools call and the game does
// not: a plain form POST that reports any failure as the server being
// unavailable, and a GET that asks for compression and raises its failures.

#include "BackendFixture.h"
#include "backend/core/ClientError.h"

namespace backend::testing {
namespace {

class BlockingRequestsTest : public BackendTest {};

TEST_F(BlockingRequestsTest, PostGivesTheBodyOrServerIsNotAvailable) {
    server.Answer("api/Tool/Run", "{\"error\":0}");
    TransportResult ok = WebController::RequestToServer(
        {{{"itemId", "5"}, {"token", "a b"}}, server.BaseUrl() + "api/Tool/Run"});
    EXPECT_TRUE(ok.Success);
    EXPECT_EQ(ok.Error, ServerError::None);
    EXPECT_EQ(ok.Out, "{\"error\":0}");
    EXPECT_EQ(ok.OutBytes().size(), ok.Out.size());
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(ParseForm(requests[0].body), (Form{{"itemId", "5"}, {"token", "a b"}}));
    EXPECT_EQ(requests[0].acceptEncoding, "") << "the plain client asks for no compression";

    // An error status and a server that is not there fail the same way.
    server.Answer("api/Tool/Broken", "oops", 500);
    for (const std::string& address :
         {server.BaseUrl() + "api/Tool/Broken", std::string("http://127.0.0.1:1/api/Tool/Run")}) {
        TransportResult failed = WebController::RequestToServer({{}, address});
        EXPECT_FALSE(failed.Success) << address;
        EXPECT_EQ(failed.Error, ServerError::ServerIsNotAvailable) << address;
        EXPECT_EQ(failed.Out, "") << address;
    }
}

TEST_F(BlockingRequestsTest, GetGivesTheBodyAndRaisesAFailure) {
    server.Answer("files/list.json", "[1,2]");
    EXPECT_EQ(WebController::RequestToServerGet(server.BaseUrl() + "files/list.json"), "[1,2]");
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].acceptEncoding, "gzip, deflate");

    EXPECT_THROW(WebController::RequestToServerGet(server.BaseUrl() + "files/missing.json"),
                 ClientError);
}

}  // namespace
}  // namespace backend::testing
