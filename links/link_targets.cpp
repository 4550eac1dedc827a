#include "links/link_targets.h"

namespace pannorix {
namespace {

constexpr const char* author_shop = "https://pannorix.tmall.com/";
constexpr const char* forum_home = "http://bbs.pannorix.com/?fromuid=1";
constexpr const char* inspiration_site = "http://www.lingganshouce.com/";

constexpr LinkTarget targets[] = {
    // Page 1: the author's shop and the forum.
    {"图片框9", author_shop},
    {"按钮3", author_shop},
    {"超级链接框1", forum_home},
    // Page 2: the product banner.
    {"图片框10", "https://detail.tmall.com/item.htm?spm=a1z10.1-b.w5003-8161.1.pnx&id=37420586153"},
    // Page 6: download shares of design applications.
    {"按钮29", "https://pan.baidu.com/s/1hqRkTz6"},
    {"按钮30", "https://pan.baidu.com/s/1kTpW3aJ"},
    {"按钮31", "https://pan.baidu.com/s/1dD8xNfv"},
    {"按钮32", "https://pan.baidu.com/s/1o6LmQe2"},
    {"按钮33", "https://pan.baidu.com/s/1c0Yh5uS"},
    {"按钮34", "https://pan.baidu.com/s/1gdJ4Rkm"},
    // Page 7: design websites. The second inspiration button leads to the same site as
    // the first: the two bear the same caption.
    {"按钮16", forum_home},
    {"按钮17", "http://www.zcool.com.cn/"},
    {"按钮18", "http://www.peise.net/"},
    {"按钮19", "http://www.58pic.com/?r=pannorix"},
    {"按钮20", "http://www.quanjing.com/"},
    {"按钮26", "http://www.68ps.com/"},
    {"按钮23", "https://color.adobe.com/explore/"},
    {"按钮13", "http://www.amutools.com/"},
    {"按钮24", inspiration_site},
    {"按钮25", inspiration_site},
    {"按钮22", "http://www.subtlepatterns.com/"},
    {"按钮21", "https://wallhaven.cc/toplist"},
    {"按钮27", "http://www.divcss5.com/"},
    {"按钮28", "http://www.sheji1zt.com/index.aspx"},
    // Page 8: the forum, the author's shop and friends' shops.
    {"图片框5", forum_home},
    {"图片框4", author_shop},
    {"图片框11", "https://shop61238450.taobao.com/"},
    {"图片框12", "https://shop34170982.taobao.com/"},
    {"图片框13", "https://shop70512391.taobao.com/"},
    {"图片框1", "https://shop58843106.taobao.com/"},
    {"图片框2", "https://shop10467725.taobao.com/"},
    {"图片框3", "https://shop36290514.taobao.com/"},
    {"图片框14", "https://shop67025839.taobao.com/"},
    {"图片框15", "https://shop45531087.taobao.com/"},
};

constexpr const char* chat_controls[] = {"按钮4", "透明标签30", "透明标签32"};

}  // namespace

std::span<const LinkTarget> link_targets() { return targets; }

std::string feedback_address() {
    return "http://wpa.qq.com/msgrd?v=3&uin=1796453208&site=qq&menu=yes";
}

std::span<const char* const> feedback_controls() { return chat_controls; }

}  // namespace pannorix
