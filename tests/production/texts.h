#pragma once
// Words of the boxes that the tests answer.
#include <QString>

namespace production {
inline const QString works = QStringLiteral("您的模块可以正常工作了");
inline const QString no_answer_question = QStringLiteral("模块和计算机通信失败");
inline const QString port_error_title = QStringLiteral("端口错误");
inline const QString port_closed = QStringLiteral("串口没有打开，无法与模块通信，请重新连接模块");
} // namespace production
