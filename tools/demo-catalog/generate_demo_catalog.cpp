// Writes the JSON tree of the demo site's big catalog: topics, each with
// chapters of lessons, with Chinese course titles. The same tree every run.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kTopics[] = {
    "开店入门", "店铺装修", "直通车推广", "淘宝客",   "钻石展位", "数据分析",  "客服技巧",
    "物流管理", "商品拍摄", "详情页设计", "营销活动", "会员运营", "内容营销",  "直播带货",
    "供应链",   "品牌建设", "财务管理",   "团队管理", "跨境电商", "移动端运营"};
constexpr std::string_view kAspects[] = {"基础知识", "常见问题", "实战案例", "进阶技巧",
                                         "工具使用", "规则解读", "效果优化", "经验分享"};
constexpr std::string_view kParts[] = {"（上）", "（中）", "（下）", ""};

constexpr int kChaptersPerTopic = 50;
constexpr int kLessonsPerChapter = 100;
constexpr int kFirstLessonValue = 1001;  // the demo site has clips for the first few

// Play mark, then the free, trial and paid marks of the image list; books for chapters.
constexpr int kLessonImages[] = {0, 1, 2, 3};
constexpr int kClosedBook = 4;
constexpr int kOpenBook = 5;

std::string chapterFields(const std::string& text, bool expanded) {
    return "{\"text\": \"" + text + "\", \"image\": " + std::to_string(kClosedBook) +
           ", \"selectedImage\": " + std::to_string(kOpenBook) +
           (expanded ? ", \"expanded\": true" : "") + ", \"children\": [";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: generate-demo-catalog OUT.json\n";
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "{\"items\": [\n";
    int value = kFirstLessonValue;
    int topicNumber = 0;
    for (std::string_view topic : kTopics) {
        out << (topicNumber > 0 ? ",\n" : "")
            << chapterFields(std::string(topic) + "专题课程", topicNumber == 0);
        for (int c = 0; c < kChaptersPerTopic; ++c) {
            std::string_view aspect = kAspects[c % std::size(kAspects)];
            out << (c > 0 ? "," : "") << "\n  "
                << chapterFields("第" + std::to_string(c + 1) + "章 " + std::string(topic) +
                                     std::string(aspect),
                                 topicNumber == 0 && c == 0);
            for (int l = 0; l < kLessonsPerChapter; ++l, ++value) {
                std::string title = "第" + std::to_string(l + 1) + "课 " + std::string(topic) +
                                    std::string(kAspects[(c + l) % std::size(kAspects)]) +
                                    std::string(kParts[l % std::size(kParts)]);
                out << (l > 0 ? "," : "") << "\n    {\"text\": \"" << title
                    << "\", \"image\": " << kLessonImages[l % std::size(kLessonImages)]
                    << ", \"value\": " << value << (l % 10 == 0 ? ", \"bold\": true" : "") << "}";
            }
            out << "]}";
        }
        out << "]}";
        ++topicNumber;
    }
    out << "\n]}\n";
    out.close();
    if (!out) {
        std::cerr << "generate-demo-catalog: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
