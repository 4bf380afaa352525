// The TQ52E's data traffic as the reader sees it, by work mode: answers,
// block heads and block bytes, whole, cut at every point and byte by byte,
// among noise, and with a parse state that another reader left.
#include "byte_port.h"
#include "protocol/tq52e_data_reader.h"
#include <gtest/gtest.h>

using namespace protocol_test;
using protocol::tq52e::DataLayout;

namespace {

// What the reader found, as text: "answer D7FA", "start D7011234", "add 4142";
// bytes added one after another count as one add, however they came.
class RecordingSink : public protocol::tq52e::DataSink {
public:
    // One string per event, in the order the reader reported them.
    std::vector<std::string> got;
    void answer(const QByteArray& f) override { got.push_back("answer " + f.toHex().toUpper().toStdString()); }
    void start_block(const QByteArray& h) override { got.push_back("start " + h.toHex().toUpper().toStdString()); }
    // An add right after another add is appended to it, so delivering 41 then 42 gives "add 4142",
    // the same as one piece 4142. An add after an answer or start begins a new entry.
    void add_to_block(const QByteArray& b) override
    {
        const std::string hex = b.toHex().toUpper().toStdString();
        if (!got.empty() && got.back().rfind("add ", 0) == 0)
            got.back() += hex;
        else
            got.push_back("add " + hex);
    }
};

struct Row {
    const char* name;
    DataLayout layout;
    // The passive request the reader is told is pending. With 0, the row
    // PassiveNoRequestDropsTheAnswer shows that an answer is dropped.
    qint16 passive_cmd;
    const char* hex;
    std::vector<std::string> want;
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class DataReaderTest : public ::testing::TestWithParam<Row> {
protected:
    // step returns false when it needs more bytes than are waiting; the next on_receive resumes
    // from the stored parse state.
    void run()
    {
        while (in.waiting() != 0)
            if (!reader.step(in, GetParam().layout, GetParam().passive_cmd, sink))
                return;
    }
    BytePort port;
    // The parse state that in works on; it starts at 0, between frames.
    qint16 state = 0;
    protocol::ReplyInput in{port, state};
    protocol::tq52e::DataReader reader;
    RecordingSink sink;
};

using V = std::vector<std::string>;

} // namespace

TEST_P(DataReaderTest, WholeAndCutAtEveryPoint)
{
    const Row& r = GetParam();
    port.on_receive = [this] { run(); };
    const QByteArray bytes = QByteArray::fromHex(r.hex);
    port.deliver(bytes);
    // After the whole delivery the port must wait for exactly what the reader asked for, with
    // fewer bytes left than that, so no complete input sits unread.
    EXPECT_EQ(port.threshold(), port.read_length());
    EXPECT_LT(port.bytes_waiting(), port.threshold());
    EXPECT_EQ(sink.got, r.want);
    for (int cut = 1; cut < bytes.size(); ++cut) {
        sink.got.clear();
        // The same state variable serves fresh_in, so it is reset here; otherwise the state left
        // by the previous cut would start this run.
        state = 0;
        BytePort fresh;
        // Each cut on a port of its own, so that nothing waits from before.
        protocol::ReplyInput fresh_in(fresh, state);
        protocol::tq52e::DataReader fresh_reader;
        fresh.on_receive = [&] {
            while (fresh_in.waiting() != 0)
                if (!fresh_reader.step(fresh_in, r.layout, r.passive_cmd, sink))
                    return;
        };
        // The first piece is bytes [0, cut) and each later byte comes alone: for six bytes and cut
        // 2, the pieces are 0..1, 2, 3, 4, 5.
        std::vector<int> every;
        for (int i = cut; i < bytes.size(); ++i)
            every.push_back(i);
        fresh.deliver_in_pieces(bytes, every);
        EXPECT_EQ(sink.got, r.want) << "cut at " << cut << ", then byte by byte";
    }
}

// The trailing 0D reaches the sink with request 1, as data or inside the empty-read answer, but is
// left out of the answers for requests 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    Traffic, DataReaderTest,
    ::testing::Values(Row{"FormatSent", DataLayout::format, 0, "D7FA", V{"answer D7FA"}},
                      Row{"FormatFailedAndOffline", DataLayout::format, 0, "D7FCD7FF", V{"answer D7FC", "answer D7FF"}},
                      Row{"FormatUnknownCodeDropped", DataLayout::format, 0, "D799FA", V{"answer D7FA"}},
                      Row{"FormatNoiseBeforeHead", DataLayout::format, 0, "0001FAD7FA", V{"answer D7FA"}},
                      Row{"FormatDataFrame", DataLayout::format, 0,
                          "D70112340002"
                          "4142",
                          V{"start D70112340002", "add 4142"}},
                      // The length is not used: a second frame's head is data of the first.
                      Row{"FormatTwoFramesOneBlock", DataLayout::format, 0,
                          "D701123400014"
                          "1D7FA",
                          V{"start D70112340001", "add 41D7FA"}},
                      Row{"TransparentEveryByteIsData", DataLayout::transparent, 0, "1F2F3F4F5F6F7F8FF80001D7FA",
                          V{"add 1F2F3F4F5F6F7F8FF80001D7FA"}},
                      Row{"PassiveReadWithData", DataLayout::passive, 1,
                          "21000100024142"
                          "0D",
                          V{"start 2100010002", "add 41420D"}},
                      Row{"PassiveReadEmpty", DataLayout::passive, 1, "21000100000D", V{"answer 21000100000D"}},
                      Row{"PassiveReadLongLength", DataLayout::passive, 1,
                          "2100010100"
                          "41",
                          V{"start 2100010100", "add 41"}},
                      Row{"PassiveMemoryCheck", DataLayout::passive, 2, "2100013100020D", V{"answer 210001310002"}},
                      Row{"PassiveDataSent", DataLayout::passive, 3, "210001310D", V{"answer 21000131"}},
                      Row{"PassiveFormatError", DataLayout::passive, 3, "3F0102030D", V{"answer 3F010203"}},
                      Row{"PassiveNoRequestDropsTheAnswer", DataLayout::passive, 0,
                          "21000131"
                          "0D3F0102030D",
                          V{"answer 3F010203"}},
                      Row{"PassiveNoiseDropped", DataLayout::passive, 3, "0D0A5A210001310D", V{"answer 21000131"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataReader, AStateLeftByAnotherReaderStartsBetweenFrames)
{
    for (DataLayout layout : {DataLayout::format, DataLayout::passive, DataLayout::transparent}) {
        BytePort port;
        // 42 is not a state this reader sets; the first frame must still be read as if between
        // frames.
        qint16 state = 42;
        protocol::ReplyInput in(port, state);
        protocol::tq52e::DataReader reader;
        RecordingSink sink;
        port.call_limit = 64;
        port.on_receive = [&] {
            while (in.waiting() != 0)
                if (!reader.step(in, layout, 3, sink))
                    return;
        };
        // Passive uses request 3, whose answer drops the 0D; in transparent mode the same D7FA is
        // plain data.
        port.deliver(QByteArray::fromHex(layout == DataLayout::passive ? "210001310D" : "D7FA"));
        EXPECT_EQ(sink.got, V{layout == DataLayout::passive  ? "answer 21000131"
                              : layout == DataLayout::format ? "answer D7FA"
                                                             : "add D7FA"});
    }
}
